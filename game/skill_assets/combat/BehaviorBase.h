#pragma once
#include "skill_assets/combat/ClassAttribute.h"
#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

class SkillAssetReader;

using BehaviorAttribute = ClassAttribute;

// Behaviour kinds as bits; nothing in the framework consults them.
enum class BehaviorType {
    None = 0,
    Move = 1,
    FroceMove = 2,
    NormalAttack = 4,
    ReleaseSkill = 8,
    Blink = 16,
    Lock = 1024,
};

// Something a unit's AI can choose to do; its class's attribute names the execution that does it.
class BehaviorBase : public ExcutionReason {
  public:
    using ExcutionReason::ExcutionReason;

    ::Vorn::Combat::BehaviorType BehaviorType = ::Vorn::Combat::BehaviorType::None;
    ::Vorn::Combat::BehaviorType ForbidBehaviorType = ::Vorn::Combat::BehaviorType::None;

    virtual const BehaviorAttribute& Attribute() const = 0;
    ::Vorn::Combat::BehaviorType GetForbidBehaviorType() const { return ForbidBehaviorType; }
    virtual void ReadFields(SkillAssetReader& reader);
};

}  // namespace Vorn::Combat
