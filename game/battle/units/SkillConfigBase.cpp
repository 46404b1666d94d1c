/*
 * Reads a skill config's name and label and makes its execution: ClassName finds the registry
 * entry, whose ExcutionType names the entity created under the executor. A class without an entry
 * gives null with no log.
 */
#include "battle/units/SkillConfigBase.h"

#include "battle/units/SkillAssetReader.h"
#include "battle/units/SkillTemplateRegistry.h"
#include "combat_framework/ExecutionEntity.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"

namespace Vorn::Combat {

void SkillConfigBase::ReadFields(SkillAssetReader& reader) {
    reader.Field("Name", Name);
    reader.Field("InfoLabel", InfoLabel);
}

ExecutionEntity* SkillConfigBase::CreateExecution(UnitEntity* executor, std::any initData) {
    const SkillTemplateRegistry::Entry* entry = SkillTemplateRegistry::Find(ClassName());
    if (!entry) return nullptr;
    Entity* created = Entity::CreateWithParent(entry->attribute.ExcutionType, executor, std::move(initData));
    auto* execution = dynamic_cast<ExecutionEntity*>(created);
    if (!execution) {
        // By now the entity already exists under the executor, so one of another type is destroyed
        // before null is returned.
        if (created) Entity::Destroy(created);
        Log::Error("技能执行器不是战斗框架的执行器：" + entry->attribute.ExcutionType);
        return nullptr;
    }
    execution->mExecutor = executor;
    return execution;
}

}  // namespace Vorn::Combat
