/*
 * Steps time by hand and checks the small animation widgets: sprite frames on UI images and scene
 * sprites, animator callbacks, a bobbing object and a sweeping shine. Each test builds its object,
 * sets the timing, starts the animation and then compares the sprite, position or callback count
 * after known amounts of time. The expected values depend on the exact step lengths, so changing a
 * step means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetTestBase.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/widgets/AnimatorHelper.h"
#include "framework/widgets/FlutterCtrl.h"
#include "framework/widgets/FrameAnimationComponent.h"
#include "framework/widgets/SpriteFrameAnimationComponent.h"
#include "framework/widgets/WaveLightCtrl.h"

using namespace engine;

namespace {

class AnimationWidgetsTest : public WidgetTestBase {
  protected:
    // Makes an animation "run" with sprites f0, f1 and so on, so that a sprite's name gives its
    // index, and a second one named "other". The object gets an Image because Shown reads the
    // sprite through the component's frameImage.
    FrameAnimationComponent* UiFrames(int frames) {
        GameObject* o = Place(mCanvas, "Frames", {0, 0});
        o->AddComponent<Image>();
        auto* anim = o->AddComponent<FrameAnimationComponent>();
        FrameAnimationInfo info{"run", {}};
        for (int i = 0; i < frames; ++i) info.sprites.push_back(std::string("f").append(std::to_string(i)));
        anim->animations = {info, {"other", {"x"}}};
        return anim;
    }
    std::string Shown(FrameAnimationComponent* anim) { return anim->frameImage->sprite; }
};

TEST_F(AnimationWidgetsTest, LoopingFramesAtDoubleSpeedChangeEveryFiftiethOfASecond) {
    auto* anim = UiFrames(3);
    anim->intervalTime = 0.1f;
    // A frame lasts 0.1 / 2 = 0.05 s, exactly one step of the loop below.
    anim->timeSclae = 2;
    anim->Play("run", true);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        Step(1, 0.05f);
        seen.push_back(Shown(anim));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f1", "f2", "f0", "f1", "f2"}));
    // A slow frame skips frames and shows only the last.
    Step(1, 0.2f);
    EXPECT_EQ(Shown(anim), "f0");
}

TEST_F(AnimationWidgetsTest, NonLoopingFramesEndOnFrameZeroAndAutoDestroyRemovesTheObject) {
    auto* anim = UiFrames(3);
    anim->Play("run", false);
    Step(1, 0.1f);
    Step(1, 0.1f);
    EXPECT_EQ(Shown(anim), "f2");
    // The third step goes past the last frame, f2: the image returns to f0 and playing stops.
    Step(1, 0.1f);
    EXPECT_EQ(Shown(anim), "f0");
    EXPECT_FALSE(anim->IsPlaying());

    auto* once = UiFrames(3);
    once->autoDestroy = true;
    // A handle turns false once its object is destroyed, whereas the raw pointer could no longer
    // be used to ask.
    const Handle<GameObject> object(once->GetGameObject());
    once->Play("run", false);
    Step(3, 0.1f);
    EXPECT_FALSE(object);
}

TEST_F(AnimationWidgetsTest, OneFrameNeverAdvancesAndUnknownNamesKeepTheCurrentAnimation) {
    auto* anim = UiFrames(1);
    anim->Play("run", false);
    Step(10, 0.1f);
    // With a single frame there is no step past the end, so even a non-looping animation goes on
    // counting as playing.
    EXPECT_TRUE(anim->IsPlaying());
    auto* three = UiFrames(3);
    three->Play("run", true);
    Step(1, 0.1f);
    three->Play("missing", true);
    EXPECT_TRUE(LogContains("animation not find"));
    // The step had moved the index to 1. The failed Play sets it back to 0, yet the three sprites
    // and the playing state stay.
    EXPECT_EQ(three->curIndex, 0);
    EXPECT_TRUE(three->IsPlaying());
    EXPECT_EQ(three->curSprites.size(), 3u);
    three->PlayFrame(7);
    EXPECT_TRUE(LogContains("帧数超过最大帧数"));
}

struct FrozenCase {
    float interval;
    float scale;
};
class FrameAnimationFrozenTest : public AnimationWidgetsTest,
                                 public testing::WithParamInterface<FrozenCase> {};

// A frame that lasts no time would advance for ever: the animation holds its frame instead.
TEST_P(FrameAnimationFrozenTest, ANonPositiveFrameDurationHoldsTheFrame) {
    auto* anim = UiFrames(3);
    anim->intervalTime = GetParam().interval;
    anim->timeSclae = GetParam().scale;
    anim->Play("run", true);
    // Starts from frame 1 because frame 0 is also where an animation starts and ends, so holding
    // there would prove nothing.
    anim->PlayFrame(1);
    Step(5, 0.1f);
    EXPECT_EQ(Shown(anim), "f1");
    EXPECT_TRUE(anim->IsPlaying());
}

// The last case has two positive inputs, but 1e-30 / 1e30 = 1e-60 is too small for a float and
// becomes 0. Checking the signs of interval and scale alone would miss it.
INSTANTIATE_TEST_SUITE_P(Durations, FrameAnimationFrozenTest,
                         testing::Values(FrozenCase{0, 1}, FrozenCase{-0.1f, 1}, FrozenCase{0.1f, 0},
                                         FrozenCase{0.1f, -2}, FrozenCase{1e-30f, 1e30f}));

TEST_F(AnimationWidgetsTest, SpriteFramesShowTheirObjectWhilePlayingAndHideItWhenStopped) {
    GameObject* o = World::Instance().GetActiveScene().CreateObject("Effect");
    o->AddComponent<SpriteRenderer>();
    auto* anim = o->AddComponent<SpriteFrameAnimationComponent>();
    anim->animations = {{"hit", {"a", "b"}}};
    // Hidden first, so that its being active afterwards must come from Play.
    o->SetActive(false);
    anim->Play("hit", false);
    EXPECT_TRUE(o->IsActiveSelf());
    Step(3, 0.1f);
    EXPECT_FALSE(o->IsActiveSelf());
    anim->SetEffectScale(2);
    EXPECT_EQ(o->GetTransform().localScale, (Vector3{2, 2, 2}));
}

TEST_F(AnimationWidgetsTest, AnimatorProgressCallsTheProgressEventAtHalfAndTheFinishAtTheEnd) {
    GameObject* o = World::Instance().GetActiveScene().CreateObject("Anim");
    o->AddComponent<Animator>(AnimatorControllerData::Parse(
        R"({"default": "Idle", "states": [{"name": "Idle"}, {"name": "Show", "length": 1, "loop": false}]})"));
    auto* helper = o->AddComponent<AnimatorHelper>();
    // The progress callback is due at 0.5 of a state 1 s long. The checks fall at 0.4 s (neither
    // called), 0.6 s (progress only) and 1.1 s (finish too), and progress must not come a second
    // time.
    int progress = 0, finished = 0;
    helper->StartRoutine(helper->PlayProgress(
        "Show", 0.5f, [&] { ++progress; }, [&] { ++finished; }));
    EXPECT_EQ(helper->AnimName, "Show");
    Advance(0.4f);
    EXPECT_EQ(progress, 0);
    Advance(0.2f);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(finished, 0);
    Advance(0.5f);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(finished, 1);

    GameObject* bare = World::Instance().GetActiveScene().CreateObject("Bare");
    bare->AddComponent<AnimatorHelper>()->Play("Show", [&] { ++finished; });
    EXPECT_TRUE(LogContains("当前节点没有Animator"));
    Step(3);
    // Without an Animator the finish callback is dropped, not called at once, so the count stays
    // at 1 from the first half.
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationWidgetsTest, FlutterBobsByTheCosineOfItsPhase) {
    GameObject* o = World::Instance().GetActiveScene().CreateObject("Bob");
    o->AddComponent<FlutterCtrl>();
    Step(2);
    // Each frame adds 0.8 times the cosine of the phase, which grows by 0.05 a frame: (0.99875 +
    // 0.99500) * 0.8, about 1.595 after two frames.
    EXPECT_NEAR(o->GetTransform().localPosition.y, (std::cos(0.05f) + std::cos(0.1f)) * 0.8f, 1e-5);
}

TEST_F(AnimationWidgetsTest, ShineSweepsThenPausesAndStartsAgain) {
    GameObject* o = Place(mCanvas, "Button", {0, 0}, {200, 80});
    o->AddComponent<Image>();
    auto* wave = o->AddComponent<WaveLightCtrl>();
    // The location rises by 0.8 a second: 0.2 after 0.25 s, 1.0 after 1.25 s and 1.4 after 1.75 s.
    // At 2 s the pause has had four frames of 0.25 s, counting the one that ended the sweep, and
    // the location returns to 0.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(wave->GetShineLocation(), 0.2f);
    Step(4, 0.25f);  // 1.25 s: the sweep has ended, and its last frame counts towards the pause
    EXPECT_FLOAT_EQ(wave->GetShineLocation(), 1.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(wave->GetShineLocation(), 1.4f);  // rising on through the pause
    Step(1, 0.25f);                                   // the 1 s pause is over
    EXPECT_FLOAT_EQ(wave->GetShineLocation(), 0);
}

}  // namespace
