#pragma once
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"

// The opening and closing animation of a dialog: a darkening mask fading in and a content node
// popping in, and both going again before the dialog is destroyed. Either part may be missing.
class DialogActionComponent : public engine::Component {
  public:
    static constexpr float kMaskAlpha = 0.65f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kScaleTime = 0.2f;
    static constexpr float kScaleFrom = 0.4f;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;

    void DialogIn();
    void DialogOut(std::function<void()> cb);
    // Stops both tweens without their end actions.
    void ClearTween();

    engine::Handle<engine::Image> mMaskImage;
    engine::Handle<engine::GameObject> mActionNode;
    engine::TweenPtr mDOFade;
    engine::TweenPtr mDOScale;

  private:
    void WidenMaskForNotch();
};
