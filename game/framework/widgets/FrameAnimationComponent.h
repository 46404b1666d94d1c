#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/widgets/FrameAnimationBase.h"

namespace engine {
class Image;
}

// Frame animation of the UI image on the same object.
class FrameAnimationComponent : public FrameAnimationBase {
  public:
    using AnimationInfo = FrameAnimationInfo;
    static const engine::FieldTable& Fields();

    engine::Handle<engine::Image> frameImage;

  protected:
    void FindTarget() override;
    void ShowSprite(const std::string& sprite) override;
};
