/*
 * Checks scrolling by direct calls and by simulated drags. The content is 1200 high in a view of
 * 400, so its y runs from 0 at the top to 800 at the bottom, while the normalised position runs
 * the other way, from 1 to 0. Movement type and inertia decide what happens at the edges and after
 * release, so tests that need an exact position or a plain fling set them first.
 */
#include "engine/ui/ScrollRect.h"

#include "UiTestBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// A 400 x 400 viewport in the canvas centre with a 400 x 1200 content anchored at its top.
class ScrollRectTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        GameObject* view = Place(mCanvas, "View", {0, 0}, {400, 400});
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        GameObject* content = CreateUiObject(view, "Content");
        mContent = RectTransform::Of(content);
        mContent->SetAnchors({0, 1}, {1, 1});
        // With anchor and pivot both at the top edge, the content's anchored y is simply the
        // distance scrolled.
        mContent->pivot = {0.5f, 1};
        mContent->sizeDelta = {0, 1200};
        mScroll = view->AddComponent<ScrollRect>();
        mScroll->content = mContent;
        mScroll->horizontal = false;
        mScroll->onValueChanged.AddListener([this](Vector2 p) { mReported.push_back(p.y); });
        // Settles the layout before a test starts; this frame adds no entry to mReported, which
        // the exact count of reports below depends on.
        Step();
    }
    float ContentY() const { return mContent->GetAnchoredPosition().y; }

    RectTransform* mContent = nullptr;
    ScrollRect* mScroll = nullptr;
    std::vector<float> mReported;
    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTopOneToBottomZero) {
    EXPECT_NEAR(mScroll->GetNormalizedPosition().y, 1, 1e-5f);
    mScroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 800, 1e-3f);
    // Half of the 800 units of travel is 400. Two moves before one frame give a single report, and
    // it carries the final value.
    mScroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 400, 1e-3f);
    EXPECT_NEAR(mScroll->GetNormalizedPosition().y, 0.5f, 1e-5f);
    Step();
    ASSERT_EQ(mReported.size(), 1u);  // one report for the frame in which it moved
    EXPECT_NEAR(mReported[0], 0.5f, 1e-5f);
    Step();
    EXPECT_EQ(mReported.size(), 1u);
}

TEST_F(ScrollRectTest, DraggingUpMovesTheContentUpAndReportsEachFrame) {
    // Without inertia the content rests where the finger left it: 200 of 800 units, so the
    // position is 1 - 0.25 = 0.75.
    mScroll->inertia = false;
    ui.Drag({540, 1000}, {540, 800}, 4);  // up by 200 canvas units
    EXPECT_NEAR(ContentY(), 200, 1e-3f);
    EXPECT_NEAR(mScroll->GetNormalizedPosition().y, 0.75f, 1e-4f);
    EXPECT_GE(mReported.size(), 3u);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
    mScroll->movementType = ScrollRect::MovementType::Clamped;
    ui.Drag({540, 900}, {540, 1100}, 2);  // pulling down past the top
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    // The finger travels 1000 units and leaves the view on the way. The drag goes on outside it,
    // but the content stops at 800.
    ui.Drag({540, 1100}, {540, 100}, 5);
    EXPECT_NEAR(ContentY(), 800, 1e-3f);
}

TEST_F(ScrollRectTest, AnElasticOverPullSpringsBack) {
    // No movement type is set here, so this also relies on elastic being the default.
    ui.Drag({540, 900}, {540, 1100}, 2);
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -200);  // it follows the finger less than all the way
    Advance(2);
    EXPECT_NEAR(ContentY(), 0, 1);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlingOnAndSlowsDown) {
    // Clamping keeps the spring out of the measurement, so movement after the release comes from
    // inertia alone.
    mScroll->movementType = ScrollRect::MovementType::Clamped;
    ui.Drag({540, 1000}, {540, 900}, 2);
    const float released = ContentY();
    Step();
    const float after = ContentY();
    EXPECT_GT(after, released);
    Advance(5);
    EXPECT_EQ(mScroll->velocity.y, 0);
}

}  // namespace
