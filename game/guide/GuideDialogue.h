#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomBehaviour.h"

// The guide's dialogue box over a full-screen shade; the template binds the shade's click to the
// manager's DialogClickEvent. Its own object is shown for a dialogue step and hidden after it.
class GuideDialogue : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kShadeAlpha = 0.5f;
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kCloseDelay = 0.05f;

    engine::Handle<engine::Text> mText;
    engine::Handle<engine::GameObject> mRootAnimator;
    engine::Handle<engine::Image> mMask;
    engine::TweenPtr mTween;
    bool mIsVailed = false;

    void Init(const std::string& dialogue, engine::Vector2 bgPosition, bool isMaskBlack);
    void Close();
    void Clear();

  private:
    void KillFade();
};
