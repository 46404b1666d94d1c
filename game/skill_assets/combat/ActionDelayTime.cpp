/*
 * Builds the delay action's label and reads its fixed and random times.
 */
#include "skill_assets/combat/ActionDelayTime.h"

#include <sstream>

#include "skill_assets/SkillAssetReader.h"

namespace Vorn::Combat {

std::string ActionDelayTime::Label() const {
    std::ostringstream text;
    // Stream formatting drops trailing zeros: 1.5 gives "延迟时间：[1.5]秒" and 2 gives "[2]".
    text << "延迟时间：[" << DelayTime << "]秒";
    return text.str();
}

void ActionDelayTime::ReadFields(SkillAssetReader& reader) {
    ActionBase::ReadFields(reader);
    reader.Field("IsRandomTime", IsRandomTime);
    reader.Field("DelayTime", DelayTime);
    reader.Field("DelayTimeMin", DelayTimeMin);
    reader.Field("DelayTimeMax", DelayTimeMax);
}

}  // namespace Vorn::Combat
