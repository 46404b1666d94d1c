/*
 * Builds the delay action's label; the stream drops trailing zeros, so 2.0 shows as [2] and 1.5 as
 * [1.5].
 */
#include "combat_framework/ActionDelayTime.h"

#include <sstream>

namespace Vorn::Combat {

std::string ActionDelayTime::Label() const {
    std::ostringstream text;
    text << "延迟时间：[" << DelayTime << "]秒";
    return text.str();
}

}  // namespace Vorn::Combat
