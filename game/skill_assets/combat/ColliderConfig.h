#pragma once
#include <memory>

#include "skill_assets/EffectConfig.h"
#include "skill_assets/combat/EventData.h"

namespace Vorn::Combat {

class BuffDataObject;

// What a collider shows, binds and runs when units enter and leave it; stored, read by no code.
struct ColliderConfig {
    EffectConfig mColliderEffect;
    std::shared_ptr<const BuffDataObject> mBuffData;
    EffectConfig mAttackedUnitEffect;
    EventData mEventDataEnter{ActionExcutionReason::SkillRelease};
    EventData mEventDataExit{ActionExcutionReason::SkillRelease};
};

}  // namespace Vorn::Combat
