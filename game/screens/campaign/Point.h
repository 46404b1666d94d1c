#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
struct Static_Chapter_t;

// One level point on a route page: passed, current (numbered and fading) or locked, with its
// reward mark or, for a boss level, only the boss picture.
class Point : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    static constexpr const char* kRes = "Dialog/ChapterMsgDialog/Res/";
    static constexpr float kFadeTime = 0.4f;

    void Init(const Static_Chapter_t& level);
    void OnDestroy() override;

    engine::Handle<engine::Image> mBossIconImg;
    engine::Handle<engine::Image> mPointIconImg;
    engine::Handle<engine::Text> mPointTxt;
    engine::Handle<engine::Image> mRewardImg;

  private:
    void ShowDecoration(const Static_Chapter_t& level);
    void Fade();

    engine::TweenPtr mFade;
};
