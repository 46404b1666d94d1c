#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Image;
}

// Fades a UI image in and out for ever.
class Blink : public engine::Component {
  public:
    static const engine::FieldTable& Fields();
    void Start() override;
    void OnDestroy() override;

    engine::Handle<engine::Image> mLight;
    float FadeTime = 0.5f;
    engine::SequencePtr mSeq;
};
