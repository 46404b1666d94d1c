#include "combat_framework/BuffDataObject.h"

#include "combat_framework/BuffExpandAbilityConfigBase.h"
#include "combat_framework/DefinitionRegistry.h"

namespace Vorn::Combat {

std::vector<std::string> BuffDataObject::TypeSelect() {
    return DefinitionRegistry<BuffExpandAbilityConfigBase>::Labels();
}

}  // namespace Vorn::Combat
