#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// A shine band sweeping across a UI image, then a pause. The sweep's position (0 at the left edge,
// 1 at the right) is the shine location; our renderer has no shine shader, so the band is a child
// object (mShine) that the location moves across the image.
class WaveLightCtrl : public engine::Component {
  public:
    static const engine::FieldTable& Fields();
    void Start() override;
    void Update() override;
    float GetShineLocation() const { return mValue; }

    engine::Handle<engine::Image> mImage;
    engine::Handle<engine::RectTransform> mShine;
    float mValue = 0;
    float mDelayTime = 1;
    float mCurDelayTime = 0;

  private:
    void ApplyShine();
};
