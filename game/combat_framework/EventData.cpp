/*
 * Lists the labels of the registered action definitions, registering the framework's classes first
 * so that they are included.
 */
#include "combat_framework/EventData.h"

#include "combat_framework/ActionBase.h"
#include "combat_framework/DefinitionRegistry.h"
#include "combat_framework/FrameworkClasses.h"

namespace Vorn::Combat {

std::vector<std::string> EventData::ActionTypeSelect() {
    FrameworkClasses::Register();
    return DefinitionRegistry<ActionBase>::Labels();
}

}  // namespace Vorn::Combat
