#pragma once
#include "skill_assets/EffectConfig.h"
#include "skill_assets/combat/DamageRangeType.h"

namespace Vorn::Combat {

// The area a hit covers: one target, a ring, or a ring sector of mAngel degrees.
struct DamageRangeConfig {
    DamageRangeType mDamageRangeType = DamageRangeType::Single;
    float mMaxRange = 0;
    float mMinRange = 0;
    float mAngel = 0;
    EffectConfig mAttackedPointEffect;
    EffectConfig mAttackedUnitEffect;
};

}  // namespace Vorn::Combat
