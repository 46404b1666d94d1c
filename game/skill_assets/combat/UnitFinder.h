#pragma once
#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

class UnitEntity;

enum class BehaviorSelectUnitType { ExcutorUnit = 0, TargetUnit = 1 };
enum class SkillReleaseSelectUnitType { ReleaseUnit = 0, AttackedUnit = 1 };
enum class BuffSelectUnitType { BindUnit = 0, TriggerUnit = 1 };

// Names a unit of an execution: a fixed unit, or one of the record's slots chosen by the reason.
class UnitFinder : public ExcutionReason {
  public:
    using ExcutionReason::ExcutionReason;

    UnitEntity* mSpecifyUnit = nullptr;
    BehaviorSelectUnitType mBehaviorSelectUnitType = BehaviorSelectUnitType::ExcutorUnit;
    SkillReleaseSelectUnitType mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::ReleaseUnit;
    BuffSelectUnitType mBuffSelectUnitType = BuffSelectUnitType::BindUnit;
};

}  // namespace Vorn::Combat
