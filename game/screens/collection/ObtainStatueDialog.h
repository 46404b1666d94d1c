#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// Announces a statue shard won in battle ("propID"); closing fades it out and then tells the
// statue widget to play the shard's fly-in.
class ObtainStatueDialog : public BaseDialog {
  public:
    static constexpr float kFadeTime = 0.2f;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void CloseBtnClick(const std::string& name);

    engine::Handle<engine::CanvasGroup> mCanvasGroup;
    engine::Handle<engine::Image> mQualityBgImg, mStatueIconImg;
    engine::Handle<engine::Text> mDesTxt;
    engine::SequencePtr mSequeue;
    std::string mPropID;
};
