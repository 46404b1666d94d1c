/*
 * Registers the entity and component classes under their names and then has FrameworkClasses add
 * the asset classes. MasterEntity::Create calls it before it makes the master, so the names are in
 * place when the battle's root appears.
 */
#include "combat_framework/FrameworkEntityClasses.h"

#include "combat_framework/ActionExecutionEntity.h"
#include "combat_framework/ActionExecution_WaitTime.h"
#include "combat_framework/BehaviorComponent.h"
#include "combat_framework/BehaviorNormalExecution.h"
#include "combat_framework/DefaultAIComponent.h"
#include "combat_framework/SkillExecution_ActionList.h"
#include "combat_framework/TypeRegistry.h"
#include "skill_assets/combat/FrameworkClasses.h"

namespace Vorn::Combat {

void FrameworkEntityClasses::Register() {
    // Guarded by a local static, so repeated battles do not enter the same names again.
    static const bool registered = [] {
        TypeRegistry<Entity>::Register<ActionExecutionEntity>("ActionExecutionEntity");
        TypeRegistry<Entity>::Register<ActionExecution_WaitTime>("ActionExecution_WaitTime");
        TypeRegistry<Entity>::Register<BehaviorNormalExecution>("BehaviorNormalExecution");
        TypeRegistry<Entity>::Register<SkillExecution_ActionList>("Vorn.Combat.SkillExecution_ActionList");
        TypeRegistry<Component>::Register<DefaultAIComponent>("DefaultAIComponent");
        TypeRegistry<Component>::Register<BehaviorComponent>("BehaviorComponent");
        return true;
    }();
    (void)registered;
    // Stands outside the guarded block and so runs on every call, relying on the callee to
    // tolerate repeats.
    FrameworkClasses::Register();
}

}  // namespace Vorn::Combat
