#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneSingleton.h"

// The full-screen scene-transition mask: covers the screen, then opens a growing hole through which
// the new scene shows. The mask is drawn by the edge pieces framing the opening (mCutTranf); the
// mask image holds their colour and alpha and draws nothing itself.
class TransitionScene : public SceneSingleton<TransitionScene> {
  public:
    static constexpr float kMaskOutTime = 0.8f;
    static constexpr float kOpenSize = 3000;
    static constexpr float kFadeOutTime = 0.5f;

    static const engine::FieldTable& Fields();

    void Awake() override;
    void OnDestroy() override;

    void ShowMask();
    void DoMaskOut(std::function<void()> callBack = nullptr);
    void DoFadeOut();
    // Uncovers the screen at once.
    void HideMask();
    // Stops the running tween without its end action.
    void Clear();
    // Covering or opening.
    bool IsCovering() const;

    engine::Handle<engine::Image> mImage;
    engine::Handle<engine::RectTransform> mCutTranf;
    std::vector<engine::Handle<engine::Image>> mEdges;
    engine::TweenPtr mTween;

  private:
    float MaskAlpha() const;
    void SetMaskAlpha(float alpha);
    void SetOpening(engine::Vector2 size);
};
