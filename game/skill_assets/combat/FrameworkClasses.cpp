/*
 * Fills the registries, one per base class, in which a class name from an asset is looked up, and
 * tells a name's kind by asking the skill template registry and then those registries in turn.
 */
#include "skill_assets/combat/FrameworkClasses.h"

#include "skill_assets/SkillTemplateRegistry.h"
#include "skill_assets/combat/AICondition_EnnemyDist.h"
#include "skill_assets/combat/AICondition_TargetDist.h"
#include "skill_assets/combat/AICondition_TargetNull.h"
#include "skill_assets/combat/ActionDelayTime.h"
#include "skill_assets/combat/ActionGotoTag.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/BehaviorNormal.h"
#include "skill_assets/combat/BuffExpandAbilityConfigBase.h"
#include "skill_assets/combat/DefinitionRegistry.h"

namespace Vorn::Combat {

void FrameworkClasses::Register() {
    // The initializer of a function-local static runs once, even when threads race to it, so
    // Register may be called freely and later calls add nothing.
    static const bool registered = [] {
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

std::string FrameworkClasses::KindOf(std::string_view className) {
    // Without this, a call made before any other registration would miss the names listed above.
    Register();
    // Templates are asked first, so a name that a registry below also holds is still reported as a
    // template.
    if (const auto* entry = SkillTemplateRegistry::Find(className))
        return entry->isBattleTemplate ? kBattleTemplateKind : kFrameworkTemplateKind;
    if (DefinitionRegistry<ActionBase>::Find(className)) return kActionKind;
    if (DefinitionRegistry<BehaviorBase>::Find(className)) return kBehaviorKind;
    if (DefinitionRegistry<AIConditionBase>::Find(className)) return kAIConditionKind;
    // Register adds nothing to this registry, so a match here depends on a registration made
    // elsewhere.
    if (DefinitionRegistry<BuffExpandAbilityConfigBase>::Find(className)) return kExpansionKind;
    return "";
}

}  // namespace Vorn::Combat
