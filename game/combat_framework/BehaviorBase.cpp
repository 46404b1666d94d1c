/*
 * Reads a behaviour's reason and flag sets from an asset and turns the behaviour into an
 * execution. The execution is a child of the executor unit and is returned without being started
 * here, so the caller begins it.
 */
#include "combat_framework/BehaviorBase.h"

#include "battle/units/SkillAssetReader.h"
#include "combat_framework/BehaviorExecutionEntity.h"
#include "combat_framework/ExecutionIncomingData.h"
#include "combat_framework/FrameworkAssetReader.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"

namespace Vorn::Combat {

void BehaviorBase::ReadFields(SkillAssetReader& reader) {
    FrameworkAssetReader::ReadReason(reader, mReason);
    using B = ::Vorn::Combat::BehaviorType;
    // Powers of two, so that flags combine: Move with NormalAttack is 5.
    const std::initializer_list<std::pair<std::string_view, int>> names = {
        {"None", 0},         {"Move", 1},   {"FroceMove", 2}, {"NormalAttack", 4},
        {"ReleaseSkill", 8}, {"Blink", 16}, {"Lock", 1024}};
    int bits = static_cast<int>(BehaviorType);
    reader.Bits("BehaviorType", bits, names);
    BehaviorType = static_cast<B>(bits);
    bits = static_cast<int>(ForbidBehaviorType);
    reader.Bits("ForbidBehaviorType", bits, names);
    ForbidBehaviorType = static_cast<B>(bits);
}

BehaviorExecutionEntity* BehaviorBase::CreateExecution(const ExecData& execData) const {
    // Holds a pointer to this behaviour, not a copy, so the behaviour must outlive the execution.
    ExecutionIncomingData incoming{this, execData};
    Entity* created =
        Entity::CreateWithParent(Attribute().ExcutionType, execData.mBehaviorExcutorUnit, incoming);
    auto* execution = dynamic_cast<BehaviorExecutionEntity*>(created);
    if (!execution) {
        // An entity of the wrong class already hangs under the unit and would stay there if it
        // were not destroyed.
        if (created) Entity::Destroy(created);
        Log::Error("行为执行器类型错误：" + Attribute().ExcutionType);
        return nullptr;
    }
    execution->mExecutor = execData.mBehaviorExcutorUnit;
    return execution;
}

}  // namespace Vorn::Combat
