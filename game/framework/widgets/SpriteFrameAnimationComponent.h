#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/widgets/FrameAnimationBase.h"

namespace engine {
class SpriteRenderer;
}

// Frame animation of the sprite renderer on the same object, which shows while it plays and hides
// when it stops.
class SpriteFrameAnimationComponent : public FrameAnimationBase {
  public:
    using AnimationInfo = FrameAnimationInfo;
    static const engine::FieldTable& Fields();

    void SetEffectScale(float scale);

    engine::Handle<engine::SpriteRenderer> frameSprite;

  protected:
    void FindTarget() override;
    void ShowSprite(const std::string& sprite) override;
    void OnPlay() override;
    void OnStop() override;
};
