#pragma once
#include "skill_assets/combat/ClassAttribute.h"

namespace Vorn::Combat {

class SkillAssetReader;

using BuffAttribute = ClassAttribute;

// Base of a buff's expansions: each concrete class names the expansion entity it creates.
class BuffExpandAbilityConfigBase {
  public:
    virtual ~BuffExpandAbilityConfigBase() = default;
    virtual const BuffAttribute& Attribute() const = 0;

    virtual void ReadFields(SkillAssetReader& reader);

    float mTriggerIntervalTime = 0;
};

}  // namespace Vorn::Combat
