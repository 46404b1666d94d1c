/*
 * Reads the trigger interval shared by buff expansions and creates the expansion entity that a
 * concrete config names.
 */
#include "combat_framework/BuffExpandAbilityConfigBase.h"

#include "battle/units/SkillAssetReader.h"
#include "combat_framework/BuffExpandAbilityEntity.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"

namespace Vorn::Combat {

void BuffExpandAbilityConfigBase::ReadFields(SkillAssetReader& reader) {
    reader.Field("mTriggerIntervalTime", mTriggerIntervalTime);
}

BuffExpandAbilityEntity* BuffExpandAbilityConfigBase::CreateExecution(UnitEntity* excutor,
                                                                      BuffAbilityEntity* buffAbility) const {
    // Passes the config as a pointer, so the config must outlive the expansion.
    Entity* created = Entity::CreateWithParent(Attribute().ExcutionType, excutor, this);
    auto* expansion = dynamic_cast<BuffExpandAbilityEntity*>(created);
    if (!expansion) {
        if (created) Entity::Destroy(created);
        Log::Error("Buff扩展类型错误：" + Attribute().ExcutionType);
        return nullptr;
    }
    // Set only once creation has returned, so code that runs during creation cannot rely on it.
    expansion->mBuffAbility = buffAbility;
    return expansion;
}

}  // namespace Vorn::Combat
