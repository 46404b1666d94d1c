/*
 * Lists the labels of the action classes, registering them first because Labels sees only what the
 * table holds.
 */
#include "skill_assets/combat/EventData.h"

#include "skill_assets/combat/ActionBase.h"
#include "skill_assets/combat/DefinitionRegistry.h"
#include "skill_assets/combat/FrameworkClasses.h"

namespace Vorn::Combat {

std::vector<std::string> EventData::ActionTypeSelect() {
    FrameworkClasses::Register();
    return DefinitionRegistry<ActionBase>::Labels();
}

}  // namespace Vorn::Combat
