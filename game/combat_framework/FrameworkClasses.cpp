/*
 * Enters the framework's classes into registries under string names and sorts a class name into a
 * kind. Register fills the entity, component, action, behaviour and AI condition registries on its
 * first call. KindOf calls it before searching, so a lookup does not depend on someone having
 * registered the classes earlier.
 */
#include "combat_framework/FrameworkClasses.h"

#include "battle/units/SkillTemplateRegistry.h"
#include "combat_framework/BuffExpandAbilityConfigBase.h"

#include "combat_framework/AICondition_EnnemyDist.h"
#include "combat_framework/AICondition_TargetDist.h"
#include "combat_framework/AICondition_TargetNull.h"
#include "combat_framework/ActionDelayTime.h"
#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/ActionExecution_WaitTime.h"
#include "combat_framework/ActionGotoTag.h"
#include "combat_framework/Action_WaitTime.h"
#include "combat_framework/BehaviorComponent.h"
#include "combat_framework/BehaviorNormal.h"
#include "combat_framework/BehaviorNormalExecution.h"
#include "combat_framework/DefaultAIComponent.h"
#include "combat_framework/DefinitionRegistry.h"
#include "combat_framework/SkillExecution_ActionList.h"
#include "combat_framework/TypeRegistry.h"

namespace Vorn::Combat {

void FrameworkClasses::Register() {
    // The initialiser of a local static runs once, on the first call; later calls skip the whole
    // block. The language also makes concurrent first calls wait for it to finish.
    static const bool registered = [] {
        TypeRegistry<Entity>::Register<ActionExecutionEntity>("ActionExecutionEntity");
        TypeRegistry<Entity>::Register<ActionExecution_WaitTime>("ActionExecution_WaitTime");
        TypeRegistry<Entity>::Register<BehaviorNormalExecution>("BehaviorNormalExecution");
        // This key includes the namespace, unlike the other keys here, so the two styles of name
        // are not interchangeable.
        TypeRegistry<Entity>::Register<SkillExecution_ActionList>("Vorn.Combat.SkillExecution_ActionList");
        TypeRegistry<Component>::Register<DefaultAIComponent>("DefaultAIComponent");
        TypeRegistry<Component>::Register<BehaviorComponent>("BehaviorComponent");
        DefinitionRegistry<ActionBase>::Register<ActionTag>("ActionTag");
        DefinitionRegistry<ActionBase>::Register<ActionGotoTag>("ActionGotoTag");
        DefinitionRegistry<ActionBase>::Register<ActionDelayTime>("ActionDelayTime");
        DefinitionRegistry<ActionBase>::Register<Action_WaitTime>("Action_WaitTime");
        DefinitionRegistry<BehaviorBase>::Register<BehaviorNormal>("BehaviorNormal");
        DefinitionRegistry<AIConditionBase>::Register<AICondition_TargetNull>("AICondition_TargetNull");
        DefinitionRegistry<AIConditionBase>::Register<AICondition_TargetDist>("AICondition_TargetDist");
        DefinitionRegistry<AIConditionBase>::Register<AICondition_EnnemyDist>("AICondition_EnnemyDist");
        return true;
    }();
    (void)registered;
}

// The first registry that knows the name decides, so the order of the tests matters for a name
// found in several. "BehaviorNormal", if it is no template or action, passes the first two tests
// and yields kBehaviorKind.
std::string FrameworkClasses::KindOf(std::string_view className) {
    Register();
    if (const auto* entry = SkillTemplateRegistry::Find(className))
        return entry->isBattleTemplate ? kBattleTemplateKind : kFrameworkTemplateKind;
    if (DefinitionRegistry<ActionBase>::Find(className)) return kActionKind;
    if (DefinitionRegistry<BehaviorBase>::Find(className)) return kBehaviorKind;
    if (DefinitionRegistry<AIConditionBase>::Find(className)) return kAIConditionKind;
    // Register adds nothing to this registry, so a match depends on entries made by other code.
    if (DefinitionRegistry<BuffExpandAbilityConfigBase>::Find(className)) return kExpansionKind;
    // Empty means that none of the searched registries knows the name. Entity and component
    // registrations are not consulted, so being registered there alone also ends here.
    return "";
}

}  // namespace Vorn::Combat
