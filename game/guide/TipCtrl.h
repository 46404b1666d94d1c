#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Text.h"
#include "framework/CustomBehaviour.h"

// The guide's tip box: fades in where the step puts it and fades out when the step ends. The box is
// the object of mBg.
class TipCtrl : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kCloseDelay = 0.05f;

    engine::Handle<engine::Text> mText;
    engine::Handle<engine::CanvasGroup> mBg;
    engine::TweenPtr mTween;
    bool mIsVailed = false;

    void Init(const std::string& tip, engine::Vector2 position);
    void Close();
    void Clear();

  private:
    void KillFade();
    engine::TweenPtr FadeTo(float alpha);
};
