#pragma once
#include <vector>

#include "combat_framework/AnimationType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "skill_assets/combat/ViewPointType.h"

namespace engine {
class GameObject;
}

namespace Vorn::Combat {

// A model's radius, attachment points, default attack and release, and animation timings, set on
// the model's template. Templates must name an object for every point.
class AnimationConfig : public engine::Component {
  public:
    struct ModelPoint {
        ViewPointType mViewPointType = ViewPointType::Root;
        engine::Handle<engine::GameObject> mGameObject;
    };
    struct AnimationTime {
        AnimationType mAnimationType = AnimationType::None;
        float mTotalTime = 0;
        float mKeyPointTime = 0;  // the moment of the hit or release within the animation
        float mKeyPointLeftTime() const { return mTotalTime - mKeyPointTime; }
    };

    float mModeRadius = 0.5f;
    std::vector<ModelPoint> mModelPoints;
    AnimationType mDefaultAttack = AnimationType::Attack;
    AnimationType mDefaultRelease = AnimationType::Release;
    std::vector<AnimationTime> mAnimationTimes;

    static const engine::FieldTable& Fields();

    // The first point of the type (none when its object is gone), or this object without one.
    engine::GameObject* GetModelPoint(ViewPointType viewPointType) const;
    AnimationType ConvertAnimationType(AnimationType animationType) const;
    // 1 without a timing entry for the type.
    float GetAnimTotalTime(AnimationType animationType) const;
    // 0 without a timing entry.
    float GetAnimKeyPointTime(AnimationType animationType) const;
    float GetAnimKeyPointLeftTime(AnimationType animationType) const;

  private:
    const AnimationTime* FindTime(AnimationType animationType) const;
};

}  // namespace Vorn::Combat
