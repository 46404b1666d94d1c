/*
 * Drives the guide's views without a window and checks what they show and which events they let
 * through. Most tests build an item, hand it to Guide().AddGuide, run frames with Step or Advance,
 * and then read the state of objects that View finds by path. Expected positions are canvas
 * points, where the middle is at height 960 and larger y lies lower. The last two tests put a
 * recording object in the world under a canvas area and send pointer input at it, so they cover
 * the whole way from a touch through the step to the world.
 */
#include <cmath>

#include "GuideTestBase.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/MathHelper.h"
#include "guide/EventTriggerListener.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideHand.h"
#include "guide/TipCtrl.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A world object that records the pointer events it receives.
class WorldProbe : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    // Runs of drag events are folded into one entry, because their number depends on how finely
    // the input is split. Down, begin, drag, drag, end is stored as down, begin, drag, end.
    void OnDrag(engine::PointerEventData&) override {
        if (events.empty() || events.back() != "drag") events.push_back("drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

class GuideViewsTest : public guide_test::GuideTestBase {
  protected:
    // The hole is the cut object's own rect, while the dark area around it is the child Bg that
    // ShadeAlpha reads.
    Vector2 HoleSize(const char* cut) { return engine::RectTransform::Of(View(cut))->sizeDelta; }
    float ShadeAlpha(const char* cut) {
        return View(std::string(cut) + "/Bg")->GetComponent<engine::MeshGraphic>()->color.a;
    }
    // A mantis of the world below the screen's lower half: a 2 x 2 sprite with its collider at (0, -3).
    WorldProbe* WorldMantis() {
        // The checks below rely on 100 canvas units per world unit: y = -3 lands at 960 + 300 =
        // 1260, and the 2 x 2 sprite covers 200 x 200.
        GameObject* mantis = engine::World::Instance().GetActiveScene().CreateObject("Mantis");
        mantis->GetTransform().localPosition = {0, -3, 0};
        mantis->AddComponent<engine::SpriteRenderer>()->size = {2, 2};
        mantis->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        return mantis->AddComponent<WorldProbe>();
    }
    // A clear click area of the canvas that a step places over a world sprite.
    GameObject* TempArea() {
        GameObject* area = engine::CreateUiObject(mCanvas, "TempArea");
        area->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
        area->SetActive(false);
        // The area takes Root's place among the siblings, so it comes before the guide's views and
        // they are drawn over it. It starts inactive so that a test can see the step switch it on.
        area->SetSiblingIndex(static_cast<int>(Root()->GetSiblingIndex()));
        return area;
    }
};

TEST_F(GuideViewsTest, TheHoleFramesItsTargetAndShrinksFrom1500WithCriticalDamping) {
    struct Case {
        GuideShape shape;
        const char* cut;
        Vector2 target;
    };
    // Both shapes frame the same target: the rectangle keeps 200 x 80, while the circle uses the
    // longer side for both axes.
    for (const Case& c :
         {Case{GuideShape::Circle, "CircleCut", {200, 200}}, Case{GuideShape::Rect, "RectCut", {200, 80}}}) {
        SCOPED_TRACE(c.cut);
        Guide().AddGuide(ClickItem("T10_1", c.shape));
        auto* cut = View(c.cut)->GetComponent<GuidanceCut>();
        EXPECT_TRUE(View(c.cut)->IsActiveSelf());
        EXPECT_EQ(cut->mTargetSize, c.target);
        EXPECT_EQ(HoleSize(c.cut), (Vector2{1500, 1500}));
        // The test keeps its own width and velocity and feeds them through the same smoothing, so
        // each frame of the hole is compared and not just its end.
        float width = 1500, velocity = 0;
        for (int frame = 1; frame <= 90; ++frame) {
            Step();
            const float expected = engine::SmoothDamp(width, c.target.x, velocity, 0.3f, 1.0f / 60);
            // A result that already counts as equal to the target is not taken over, so the hole
            // may rest a little short of it. The last size checks therefore allow 1 unit.
            if (!engine::Approximately(expected, c.target.x)) width = expected;
            ASSERT_FLOAT_EQ(HoleSize(c.cut).x, width) << "frame " << frame;
            // Frame 18 is 0.3 s, one smoothing time. Critical damping leaves about (1 + 2) * e^-2
            // = 0.406 of the 1300 units to go, which gives roughly 200 + 528 = 728.
            if (frame == 18) {
                EXPECT_NEAR(width, 729, 5);
            }
        }
        EXPECT_NEAR(HoleSize(c.cut).x, c.target.x, 1);
        EXPECT_NEAR(HoleSize(c.cut).y, c.target.y, 1);
        // The hole must move to the target, yet its child Bg has to keep its centre at 960.
        // Without a counter shift the shade would travel along and leave part of the screen bare.
        const Vector2 hole = CentreOf(View(c.cut));
        EXPECT_NEAR(hole.x, CentreOf(mTarget).x, 0.01f);
        EXPECT_NEAR(hole.y, CentreOf(mTarget).y, 0.01f);
        EXPECT_NEAR(CentreOf(View(std::string(c.cut) + "/Bg")).y, 960, 0.01f);  // the shade stays put
        Guide().DialogClickEvent();
        // With mCurGuide emptied, the next case starts without a current step.
        Guide().mCurGuide.reset();
    }
}

TEST_F(GuideViewsTest, TheMaskDarkensAClickStepWithoutItsHandOrWhenAskedAndADragStepOnlyWhenAsked) {
    struct Case {
        const char* what;
        GuideType type;
        bool showHand, black;
        float alpha;
    };
    // The shade has alpha 0.6 if darkness is asked for, or if a click step has no hand to point
    // out its target. Otherwise it is fully clear.
    const Case cases[] = {
        {"click with the hand", GuideType::Click, true, false, 0},
        {"click without the hand", GuideType::Click, false, false, 0.6f},
        {"click asked dark", GuideType::Click, true, true, 0.6f},
        {"drag", GuideType::Draw, false, false, 0},
        {"drag asked dark", GuideType::Draw, true, true, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = c.type == GuideType::Draw ? DrawItem("T10_1") : ClickItem("T10_1");
        item->mIsShowHand = c.showHand;
        item->mIsMaskBlack = c.black;
        Guide().AddGuide(item);
        EXPECT_FLOAT_EQ(ShadeAlpha("CircleCut"), c.alpha);
        // A drag step shows the finger even with mIsShowHand false, as the fourth case proves.
        EXPECT_EQ(View("Hand/Finger")->IsActiveSelf(), c.showHand || c.type == GuideType::Draw);
        Guide().mCurGuide.reset();
    }
}

TEST_F(GuideViewsTest, TheDragLoopWaitsMovesAtAThousandUnitsASecondAndRests) {
    mDragEnd->GetTransform().localPosition = {300, 700, 0};  // 300 right, 400 up of the target: 500 away
    Step();
    Guide().AddGuide(DrawItem("T10_1"));
    GuideHand* hand = View("Hand")->GetComponent<GuideHand>();
    ASSERT_TRUE(hand->mHandTween);
    // One round is a wait of 0.6 s, a move of 500 / 1000 = 0.5 s and a rest of 0.2 s, 1.3 s
    // together.
    EXPECT_NEAR(hand->mHandTween->Duration(), 0.6f + 0.5f + 0.2f, 1e-4f);
    GameObject* line = View("Hand/Line");
    EXPECT_TRUE(line->IsActiveSelf());
    // The line is stretched along its y axis to the length of the way and then turned towards the
    // end point.
    EXPECT_NEAR(engine::RectTransform::Of(line)->sizeDelta.y, 500, 1e-3f);
    EXPECT_NEAR(line->GetTransform().localRotation, MathHelper::GetRotationByDirection({300, 400, 0}), 1e-3f);
    EXPECT_TRUE(View("Hand/Finger")->GetComponent<engine::Animator>()->IsInState("ClickOnce"));
    // At 0.85 s the finger is halfway through the time of its move. Only a range is checked, so
    // the easing of the move stays open.
    Advance(0.6f + 0.25f);
    const float x = View("Hand/Finger")->GetTransform().localPosition.x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 300);
    // 1.15 s falls into the rest, when the finger stands at the end point.
    Advance(0.3f);
    EXPECT_NEAR(View("Hand/Finger")->GetTransform().localPosition.x, 300, 1e-3f);
    // 1.35 s is 0.05 s into the second round, which begins with the wait at the start.
    Advance(0.2f);
    EXPECT_NEAR(View("Hand/Finger")->GetTransform().localPosition.x, 0, 30);  // back at the start
    Guide().FinishedCommand(GuideCommand::None);
    EXPECT_FALSE(View("Hand/Finger")->IsActiveSelf());
    EXPECT_FALSE(line->IsActiveSelf());
}

TEST_F(GuideViewsTest, TheClickHandLoopsOverTheTargetTurnedByItsAngle) {
    auto item = ClickItem("T10_1");
    item->mHandAngle = 30;
    Guide().AddGuide(item);
    Step();
    EXPECT_TRUE(View("Hand/Finger")->GetComponent<engine::Animator>()->IsInState("ClickLoop"));
    // The angle is set on Hand, the parent of Finger, and the checks below make sure that the turn
    // does not shift its centre off the target.
    EXPECT_FLOAT_EQ(View("Hand")->GetTransform().localRotation, 30);
    EXPECT_NEAR(CentreOf(View("Hand")).x, CentreOf(mTarget).x, 0.01f);
    EXPECT_NEAR(CentreOf(View("Hand")).y, CentreOf(mTarget).y, 0.01f);
}

TEST_F(GuideViewsTest, TheTipFadesInAndClosesAfterItsDelay) {
    auto* tip = View("Tip")->GetComponent<TipCtrl>();
    auto* group = View("Tip/Box")->GetComponent<engine::CanvasGroup>();
    tip->Init("点这里", {0, 100});
    EXPECT_TRUE(tip->mIsVailed);
    Advance(0.21f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // Close drops the flag at once but the box stays fully visible for a moment: it is still
    // opaque after 0.04 s and gone by 0.29 s.
    tip->Close();
    EXPECT_FALSE(tip->mIsVailed);
    Advance(0.04f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Advance(0.25f);
    EXPECT_FALSE(View("Tip/Box")->IsActiveSelf());
    // Raised by hand, since Close has just lowered it; only a raised flag can show that an empty
    // text does not clear it.
    tip->mIsVailed = true;
    tip->Init("", {});
    EXPECT_TRUE(tip->mIsVailed);  // an empty tip leaves the flag
    EXPECT_FALSE(View("Tip/Box")->IsActiveSelf());
}

TEST_F(GuideViewsTest, ASoftHintShowsItsHandUntilTheFingerLifts) {
    UnforceGuideItem item;
    // Without a position object the hint is only logged, and its node stays hidden.
    Guide().AddUnforceGuide(item);
    EXPECT_TRUE(LogContains("软引导未设置显示位置"));
    EXPECT_FALSE(View("UnforceNode")->IsActiveSelf());
    item.mPositionObj = engine::Handle<GameObject>(mTarget);
    EXPECT_TRUE(Guide().CheckUnforceGuide(item));
    Guide().AddUnforceGuide(item);
    Step();
    EXPECT_TRUE(View("UnforceNode/Hand/Finger")->IsActiveSelf());
    EXPECT_NEAR(CentreOf(View("UnforceNode/Hand")).y, CentreOf(mTarget).y, 0.01f);
    // The tap is far from the target, so the hint goes away because the finger lifts, not because
    // the target is hit.
    ui.Tap({100, 100});
    EXPECT_FALSE(View("UnforceNode")->IsActiveSelf());
    // This call takes a world position and uses the main Hand, not the one under UnforceNode; y =
    // -3 becomes 300 units below the middle.
    Guide().StartClickHandByPos({0, -3, 0});
    Step();
    EXPECT_NEAR(CentreOf(View("Hand")).y, 960 + 300, 0.01f);
    Guide().EndClickHand();
    EXPECT_FALSE(View("Hand/Finger")->IsActiveSelf());
}

TEST_F(GuideViewsTest, GetListenerActivatesTheObjectAndReusesALiveForwarder) {
    mDragEnd->SetActive(false);
    EventTriggerListener* first = EventTriggerListener::GetListener(mDragEnd);
    EXPECT_TRUE(mDragEnd->IsActiveSelf());
    EXPECT_EQ(EventTriggerListener::GetListener(mDragEnd), first);
    // A disabled forwarder no longer counts as live, so the next call has to supply another one.
    first->SetEnabled(false);
    EXPECT_NE(EventTriggerListener::GetListener(mDragEnd), first);
    std::vector<std::string> calls;
    EventTriggerListener* listener = EventTriggerListener::GetListener(mDragEnd);
    int owner1 = 0, owner2 = 0;
    // The owner's address is the key of a handler. Handlers run in the order they were added, and
    // Remove drops only that owner's: the first click gives a and b, the second only b.
    listener->onClick.Add(&owner1, [&](GameObject*, engine::PointerEventData&) { calls.push_back("a"); });
    listener->onClick.Add(&owner2, [&](GameObject*, engine::PointerEventData&) { calls.push_back("b"); });
    engine::PointerEventData data;
    listener->OnPointerClick(data);
    listener->onClick.Remove(&owner1);
    listener->OnPointerClick(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(GuideViewsTest, ATapThroughTheHoleReachesAWorldMantisBelowATempArea) {
    WorldProbe* mantis = WorldMantis();
    GameObject* area = TempArea();
    auto item = Item("T10_1", GuideType::Click);
    // The area is what gets clicked, but its place and size come from the sprite: the step turns
    // the 2 x 2 world sprite into a 200 x 200 area at height 1260.
    item->mClickImage = engine::Handle<engine::Image>(area->GetComponent<engine::Image>());
    item->mIsTempArea = true;
    item->mSceneFixSpriteRenderer = engine::Handle<engine::SpriteRenderer>(
        engine::World::Instance().Find("Mantis")->GetComponent<engine::SpriteRenderer>());
    item->mEnablePass = true;
    Guide().AddGuide(item);
    Step();
    EXPECT_TRUE(area->IsActiveSelf());
    EXPECT_NEAR(engine::RectTransform::Of(area)->sizeDelta.x, 200, 1e-3f);
    EXPECT_NEAR(engine::RectTransform::Of(area)->sizeDelta.y, 200, 1e-3f);
    EXPECT_NEAR(CentreOf(area).y, 960 + 300, 0.01f);
    ui.Tap({540, 1260});
    // One tap both ends the step and reaches the mantis as a complete press. Afterwards the
    // borrowed area is hidden again and has lost its forwarder.
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(mantis->events, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_FALSE(area->IsActiveSelf());
    EXPECT_EQ(area->GetComponent<EventTriggerListener>(), nullptr);
}

TEST_F(GuideViewsTest, ADragThroughADrawStepReachesTheWorldUnitBelow) {
    WorldProbe* unit = WorldMantis();
    GameObject* area = TempArea();
    // No sprite is given to this step, so the test itself shows, sizes and places the area over
    // the unit at height 1260.
    area->SetActive(true);
    auto* rect = engine::RectTransform::Of(area);
    rect->sizeDelta = {200, 200};
    rect->SetAnchoredPosition({0, -300});
    auto item = Item("T10_1", GuideType::Draw);
    item->mClickImage = engine::Handle<engine::Image>(area->GetComponent<engine::Image>());
    item->mDrawStart = engine::Handle<GameObject>(area);
    item->mDrawEnd = engine::Handle<GameObject>(mDragEnd);
    item->mIsNotCheckDrawLen = true;
    item->mEnablePass = true;
    Guide().AddGuide(item);
    Step();
    // The drag goes 160 right and 160 up, about 226 units, and starts inside the area.
    ui.Drag({540, 1260}, {700, 1100});
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    // The assertion keeps begin() + 3 within the list. Only the opening order is fixed here; what
    // follows the first drag is left open.
    ASSERT_GE(unit->events.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(unit->events.begin(), unit->events.begin() + 3)),
              (std::vector<std::string>{"down", "begin", "drag"}));
}

}  // namespace
