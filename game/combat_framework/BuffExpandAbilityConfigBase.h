#pragma once
#include "combat_framework/ClassAttribute.h"

namespace Vorn::Combat {

class BuffAbilityEntity;
class SkillAssetReader;
class BuffExpandAbilityEntity;
class UnitEntity;

using BuffAttribute = ClassAttribute;

// Base of a buff's expansions: each concrete class names the expansion entity it creates.
class BuffExpandAbilityConfigBase {
  public:
    virtual ~BuffExpandAbilityConfigBase() = default;
    virtual const BuffAttribute& Attribute() const = 0;

    virtual void ReadFields(SkillAssetReader& reader);

    float mTriggerIntervalTime = 0;

    // The expansion under the executor, made for the buff; none (logged) for an unknown class.
    BuffExpandAbilityEntity* CreateExecution(UnitEntity* excutor, BuffAbilityEntity* buffAbility) const;
};

}  // namespace Vorn::Combat
