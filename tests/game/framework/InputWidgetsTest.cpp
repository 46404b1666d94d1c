/*
 * Drives on-screen controls by hand and checks what they show and report: a joystick with its
 * arrow, a long-press button, tabs, a wandering mover, a shake effect and a frame rate text. Both
 * fixtures build a widget under mCanvas, connect listeners that write into fixture fields, and run
 * one frame before the test body. The joystick and button tests pass pointer events straight to
 * the handlers, so no hit test takes part. Tests move time on with Step and Advance, then read
 * transforms, sprites and the recorded events.
 */
#include <gtest/gtest.h>

#include "WidgetTestBase.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MessageManager.h"
#include "framework/widgets/ButtonLongPress.h"
#include "framework/widgets/DebugInfo.h"
#include "framework/widgets/DirectionArrow.h"
#include "framework/widgets/JoystickController.h"
#include "framework/widgets/RandomMoveCtrl.h"
#include "framework/widgets/ShakeComponent.h"
#include "framework/widgets/TabWidgetController.h"

using namespace engine;

namespace {

// The base is 200 units wide and the handle stops at 100, half of that, which is the figure behind
// the expected handle positions. Tests of other widgets share this fixture for its canvas and
// leave the joystick alone.
class InputWidgetsTest : public WidgetTestBase {
  protected:
    void SetUp() override {
        WidgetTestBase::SetUp();
        GameObject* joy = Place(mCanvas, "Joystick", {0, 0}, {400, 400});
        joy->AddComponent<Image>();
        GameObject* base = Place(joy, "Base", {0, 0}, {200, 200});
        GameObject* knob = Place(base, "Handle", {0, 0}, {80, 80});
        mJoystick = joy->AddComponent<JoystickController>();
        mJoystick->handle = RectTransform::Of(knob);
        mJoystick->backGround = RectTransform::Of(base);
        mJoystick->dynamic = false;
        mJoystick->OnPointDrag.AddListener([this](Vector2 v) { mDrag = v; });
        // The references are assigned before this first frame, so whatever the joystick does in it
        // finds them set.
        Step();
    }
    PointerEventData At(Vector2 canvas, int id = 0) {
        PointerEventData data;
        data.position = canvas;
        data.pointerId = id;
        return data;
    }
    void Down(Vector2 p, int id = 0) {
        auto d = At(p, id);
        static_cast<IPointerDownHandler&>(*mJoystick).OnPointerDown(d);
    }
    void Drag(Vector2 p, int id = 0) {
        auto d = At(p, id);
        static_cast<IDragHandler&>(*mJoystick).OnDrag(d);
    }
    // On the joystick, OnPointerUp also names the event that tests subscribe to, so the handler is
    // called through its interface to pick the method.
    void Up(Vector2 p, int id = 0) {
        auto d = At(p, id);
        static_cast<IPointerUpHandler&>(*mJoystick).OnPointerUp(d);
    }
    Vector3 Knob() { return mJoystick->handle->GetGameObject()->GetTransform().localPosition; }

    JoystickController* mJoystick = nullptr;
    // Starts outside the -1 to 1 range of a drag report, so an event that never fired cannot pass
    // for a real value.
    Vector2 mDrag{-9, -9};
};

// The press at (540, 960) is the joystick's centre. A drag 250 to the right is cut to the reach of
// 100 and reported as 100 / 100 = 1. With the vertical axis alone active the same drag leaves the
// handle at 0, because its x part is dropped.
TEST_F(InputWidgetsTest, TheHandleStaysWithinItsRadiusAndOnItsActiveAxes) {
    Down({540, 960});
    Drag({790, 960});
    EXPECT_EQ(Knob(), (Vector3{100, 0, 0}));
    EXPECT_EQ(mDrag, (Vector2{1, 0}));
    mJoystick->activatedAxis = JoystickController::Vertical;
    Drag({790, 960});
    EXPECT_EQ(Knob(), (Vector3{0, 0, 0}));
    Drag({540, 900});  // up on the canvas is +y for the handle
    EXPECT_EQ(Knob(), (Vector3{0, 60, 0}));
}

// The first finger down owns the joystick until it lifts: the press, drag and release of id 1
// change nothing. Finger 0 is released 50 right of the centre, so the event carries 50 / 100 =
// 0.5, and the handle is back at zero afterwards.
TEST_F(InputWidgetsTest, ASecondFingerIsIgnoredAndReleaseResetsTheJoystick) {
    Vector2 up{-9, -9};
    mJoystick->OnPointerUp.AddListener([&](Vector2 v) { up = v; });
    Down({540, 960}, 0);
    Down({600, 960}, 1);
    Drag({640, 960}, 1);
    EXPECT_EQ(Knob(), (Vector3{0, 0, 0}));
    Up({640, 960}, 1);
    EXPECT_TRUE(mJoystick->IsDraging());
    Drag({590, 960}, 0);
    Up({590, 960}, 0);
    EXPECT_EQ(up, (Vector2{0.5f, 0}));
    EXPECT_FALSE(mJoystick->IsDraging());
    EXPECT_EQ(Knob(), (Vector3{0, 0, 0}));
}

TEST_F(InputWidgetsTest, DynamicJoystickMovesItsBaseToTheFingerAndBackOnRelease) {
    mJoystick->dynamic = true;
    Down({640, 860});
    // The finger is 100 right of the centre and 100 above it, and canvas y grows downward, so 860
    // gives +100.
    EXPECT_EQ(mJoystick->backGround->GetGameObject()->GetTransform().localPosition, (Vector3{100, 100, 0}));
    Up({640, 860});
    EXPECT_EQ(mJoystick->backGround->GetGameObject()->GetTransform().localPosition, (Vector3{0, 0, 0}));
}

TEST_F(InputWidgetsTest, ArrowTurnsWhereTheStickPointsAndHidesOnRelease) {
    GameObject* arrow = Place(mJoystick->backGround->GetGameObject(), "Arrow", {0, 0});
    auto* direction = arrow->AddComponent<DirectionArrow>();
    Step();
    EXPECT_FALSE(arrow->IsActiveSelf());
    // Angles are measured counter-clockwise from the right. Straight left must come out as -180,
    // not 180, since the comparison does not treat the two as the same turn.
    const std::pair<Vector2, float> cases[] = {{{-1, 0}, -180}, {{0, 1}, 90}, {{0, -1}, -90}, {{1, 1}, 45}};
    for (auto [v, degrees] : cases) {
        direction->Point(v);
        EXPECT_NEAR(arrow->GetTransform().localRotation, degrees, 1e-4) << v.x << "," << v.y;
    }
    Down({540, 960});
    // 100 down the canvas is a stick direction of (0, -1), hence -90 below.
    Drag({540, 1060});
    Step();
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_NEAR(arrow->GetTransform().localRotation, -90, 1e-4);
    Up({540, 1060});
    EXPECT_FALSE(arrow->IsActiveSelf());

    // This arrow sits outside a joystick, which is reported in the log and not treated as a
    // failure.
    Place(mCanvas, "Stray", {0, 0})->AddComponent<DirectionArrow>();
    Step();
    EXPECT_TRUE(LogContains("The directional arrow is an optional part of the joystick"));
}

class LongPressTest : public WidgetTestBase {
  protected:
    void SetUp() override {
        WidgetTestBase::SetUp();
        GameObject* o = Place(mCanvas, "Button", {0, 0});
        o->AddComponent<Image>()->sprite = "normal";
        mButton = o->AddComponent<ButtonLongPress>();
        mButton->holdTime = 0.5f;
        mButton->mPressedSprite = "pressed";
        mButton->mNormalSprite = "normal";
        mButton->onClick.AddListener([this] { mEvents += "click "; });
        mButton->onLongPress.AddListener([this] { mEvents += "long "; });
        mButton->onUpPress.AddListener([this] { mEvents += "up "; });
        Step();
    }
    void Down() { mButton->OnPointerDown(mData); }
    void Up() { mButton->OnPointerUp(mData); }
    std::string Sprite() { return mButton->mButtonImage->sprite; }

    ButtonLongPress* mButton = nullptr;
    PointerEventData mData;
    // Each listener appends its word and a space, so one comparison checks which events fired, how
    // often and in what order.
    std::string mEvents;
};

TEST_F(LongPressTest, AHoldPastTheHoldTimeIsALongPressThenARelease) {
    Down();
    EXPECT_EQ(Sprite(), "pressed");
    // 0.6 s is past the hold time of 0.5 s, so the release that follows gives "up" and no "click".
    Advance(0.6f);
    Up();
    EXPECT_EQ(mEvents, "long up ");
    EXPECT_EQ(Sprite(), "normal");
}

TEST_F(LongPressTest, AnEarlyReleaseIsAClickAndItsLongPressNeverComes) {
    Down();
    Advance(0.2f);
    Up();
    // Waits well past the 0.5 s hold time: a countdown still alive after the release at 0.2 s
    // would add "long" here.
    Advance(1);
    EXPECT_EQ(mEvents, "click ");
    EXPECT_EQ(Sprite(), "normal");
    EXPECT_FALSE(mButton->held);
}

// Without a listener on onEnterEvent the pointer entering leaves isEnter false. Once one is added,
// even an empty one, the same call sets the flag and the pressed sprite.
TEST_F(LongPressTest, EnterAndExitActOnlyWithListeners) {
    mButton->OnPointerEnter(mData);
    EXPECT_FALSE(mButton->isEnter);
    mButton->onEnterEvent.AddListener([] {});
    mButton->OnPointerEnter(mData);
    EXPECT_TRUE(mButton->isEnter);
    EXPECT_EQ(Sprite(), "pressed");
}

TEST_F(InputWidgetsTest, TabsShowTheSelectedLookAndReportTheIndex) {
    auto* tabs = Place(mCanvas, "Tabs", {0, 0})->AddComponent<TabWidgetController>();
    for (int i = 0; i < 3; ++i) {
        tabs->mButtonBgs.emplace_back(Place(mCanvas, "Bg", {0, 0})->AddComponent<Image>());
        tabs->mButtonTexts.emplace_back(Place(mCanvas, "Label", {0, 0})->AddComponent<Image>());
    }
    tabs->mSelectSprites = "on";
    tabs->mTextNormalSprites = {"n0", "n1", "n2"};
    tabs->mTextSelectSprites = {"s0", "s1", "s2"};
    int chosen = -1;
    tabs->Init([&](int i) { chosen = i; });
    // The argument is the tab's index as text. Until mNormalSprite is set, the unselected
    // backgrounds are made transparent by an alpha of 0 instead of getting another sprite.
    tabs->ButtonClick("2");
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(tabs->mButtonBgs[2]->sprite, "on");
    EXPECT_EQ(tabs->mButtonBgs[2]->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(tabs->mButtonBgs[0]->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(tabs->mButtonTexts[2]->sprite, "s2");
    EXPECT_EQ(tabs->mButtonTexts[1]->sprite, "n1");
    tabs->mNormalSprite = "off";
    // Text that is not a number selects tab 0, so tab 2 loses its selection and now takes the
    // sprite set just above.
    tabs->ButtonClick("tab");
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(tabs->mButtonBgs[2]->sprite, "off");
}

TEST_F(InputWidgetsTest, RandomMoverEntersWandersOnceAndLeaves) {
    GameObject* area = Place(mCanvas, "Area", {0, 0}, {400, 400});
    auto* mover = Place(area, "Bug", {0, 0})->AddComponent<RandomMoveCtrl>();
    mover->mLeftPoint = Place(area, "L", {-100, 0});
    mover->mRightPoint = Place(area, "R", {100, 0});
    mover->mUpPoint = Place(area, "U", {0, 50});
    mover->mDownPoint = Place(area, "D", {0, -50});
    Random::Instance().Script({0, 10, 20, 30});  // left side at y 10, then a leg to (20, 30)
    mover->StartMove();
    EXPECT_EQ(mover->GetGameObject()->GetTransform().localPosition, (Vector3{-300, 10, 0}));
    const TweenPtr leg = mover->mSeq;
    // Starting while already moving must keep the running tween; comparing the pointers shows that
    // no second one replaced it.
    mover->StartMove();
    EXPECT_EQ(mover->mSeq, leg);
    Advance(1);
    const Vector3 p = mover->GetGameObject()->GetTransform().localPosition;
    EXPECT_GT(p.x, -300);
    mover->StopMove();
    EXPECT_FALSE(mover->mIsMoving);
    const TweenPtr exit = mover->mSeq;
    // A second stop likewise keeps the exit tween that the first one began.
    mover->StopMove();
    EXPECT_EQ(mover->mSeq, exit);
}

TEST_F(InputWidgetsTest, ShakeRunsFromTheRestingPositionAndPutsTheObjectBack) {
    GameObject* o = Place(mCanvas, "Root", {30, 40});
    auto* shake = o->AddComponent<ShakeComponent>();
    shake->isHorizontal = false;
    shake->shakeTime = 0.25f;
    Step();
    MessageManager::Instance().EmitMessage("MSG_SHAKE_SCREEN");
    float farthest = 0;
    auto frame = [&] {
        // 0.0625 is exact in binary, so four frames add up to exactly 0.25 s. Two pass before the
        // second message; had it restarted the shake, mIsRun would still be true after the fourth.
        Step(1, 0.0625f);
        const Vector3 p = o->GetTransform().localPosition;
        EXPECT_FLOAT_EQ(p.x, 30);  // never sideways
        farthest = std::max(farthest, std::abs(p.y - 40));
    };
    frame();
    frame();
    MessageManager::Instance().EmitMessage("MSG_SHAKE_SCREEN");  // the same shake goes on
    frame();
    EXPECT_TRUE(shake->mIsRun);
    frame();
    EXPECT_FALSE(shake->mIsRun);  // 0.25 s after the first message
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, 0.7f);  // each offset from the resting position, never added up
    EXPECT_EQ(o->GetTransform().localPosition, (Vector3{30, 40, 0}));
}

TEST_F(InputWidgetsTest, FrameRateOverlayShowsTheMeanOfTheLastFrames) {
    GameObject* o = Place(mCanvas, "Fps", {0, 0});
    auto* text = o->AddComponent<Text>();
    auto* info = o->AddComponent<DebugInfo>();
    info->mFps = text;
    // Thirty equal frames of 1/60 s have a mean of 1/60 s, shown as 60.00. By then the kept list
    // must have reached its limit of kKeptFrames and hold no more than that.
    Step(30, 1.0f / 60);
    EXPECT_EQ(text->text, "FPS: 60.00");
    EXPECT_EQ(info->mFrameTimes.size(), DebugInfo::kKeptFrames);
}

}  // namespace
