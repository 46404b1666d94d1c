#pragma once
#include <string>

#include "combat_framework/UnitViewBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace Vorn::Combat {

class AnimationConfig;

// A unit's view with an animated model: its animator and model config answer the radius, the
// attachment points, the animations and their timings. Without an animator the animation calls do
// nothing and without a config the defaults of a fresh one hold, so a death always completes.
class GameUnitView : public UnitViewBase {
  public:
    engine::Handle<engine::Animator> mAnimator;
    engine::Handle<AnimationConfig> mAnimationConfig;

    // Also pushes the radius into the navigation agent and the capsule.
    void InitUnit() override;
    void UpdateMode(const std::string& unitMode, float unitModeScale) override;
    float GetRaduis() const override;
    engine::GameObject* GetPointGameObject(ViewPointType viewPointType) const override;
    // Plays the state named after the animation at the battle's time scale × speed.
    void PlayAnimation(AnimationType animationType, float speed) override;
    void SetAnimationSpeed(float speed) override;
    float GetAnimTotalTime(AnimationType animationType) const override;
    float GetAnimKeyPointTime(AnimationType animationType) const override;
    float GetAnimKeyPointLeftTime(AnimationType animationType) const override;
    void OnHited() override {}
    void OnDead() override;
    // Switches off the agent and the capsule.
    void OnDelete() override;
    void SetVisiable(bool isShow) override;

  private:
    AnimationType Resolve(AnimationType animationType) const;
};

}  // namespace Vorn::Combat
