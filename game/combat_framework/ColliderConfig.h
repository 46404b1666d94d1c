#pragma once
#include <memory>

#include "battle/units/EffectConfig.h"
#include "combat_framework/EventData.h"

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
