#pragma once
#include <any>

#include "skill_assets/combat/ClassAttribute.h"

namespace Vorn::Combat {

class SkillAssetReader;

using AIConditionAttribute = ClassAttribute;

enum class AIConditionType { None = 0, TargetNull = 1, TargetDist = 2, EnemyDist = 3 };

// One condition of an AI behaviour choice; its class's order is its condition type.
class AIConditionBase {
  public:
    virtual ~AIConditionBase() = default;
    virtual const AIConditionAttribute& Attribute() const = 0;
    ::Vorn::Combat::AIConditionType AIConditionType() const {
        return static_cast<::Vorn::Combat::AIConditionType>(Attribute().Order);
    }
    virtual bool IsTrue(const std::any& argument) const = 0;
    virtual void ReadFields(SkillAssetReader& reader) = 0;
};

}  // namespace Vorn::Combat
