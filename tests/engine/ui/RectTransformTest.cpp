/*
 * Checks the path from anchors, pivot, size and position to a rectangle on the 1080 x 1920 canvas,
 * and from there to window coordinates. Local positions grow upwards while canvas bounds grow
 * downwards, so expected y values are flipped. Tests that read bounds straight after a change call
 * ForceUpdate first; one test relies on Step alone to show that a normal frame also lays out.
 */
#include "engine/ui/RectTransform.h"

#include "UiTestBase.h"

using namespace engine;

namespace {

class RectTransformTest : public UiTestBase {};

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    RectF expected;  // canvas bounds (y down)
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionGiveTheCanvasRectangle) {
    // With split anchors, size is added to the anchored span: -100 on 1080 x 1920 gives 980 x 1820
    // with margins of 50. With a pivot at the lower edge, position 30 lifts the bottom strip by
    // 30, so its top is 1920 - 30 - 120 = 1770.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"moved up and right",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 200},
         {200, 100},
         {540, 710, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {50, 50, 980, 1820}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, {0, 1770, 1080, 120}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = CreateUiObject(mCanvas, c.name);
        auto* rt = RectTransform::Of(o);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->pivot = c.pivot;
        rt->sizeDelta = c.size;
        rt->SetAnchoredPosition(c.position);
        rt->ForceUpdate();
        ExpectRect(rt->GetCanvasBounds(), c.expected);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheParentsScaleAndRotation) {
    GameObject* parent = Place(mCanvas, "Parent", {0, 0}, {400, 400});
    parent->GetTransform().localScale = {2, 2, 1};
    GameObject* child = Place(parent, "Child", {50, 0}, {20, 10});
    // Updating the child alone is enough to take in the parent's new scale. The offset of 50
    // doubles to 100, which puts the centre at (640, 960), and 20 x 10 becomes 40 x 20.
    RectTransform::Of(child)->ForceUpdate();
    ExpectRect(RectTransform::Of(child)->GetCanvasBounds(), {620, 950, 40, 20});

    parent->GetTransform().localRotation = 90;  // counter-clockwise: +x turns to screen up
    RectTransform::Of(child)->ForceUpdate();
    // The offset of 100 now points up the screen, so the centre moves from (640, 960) to (540,
    // 860).
    const Vector2 centre = RectTransform::Of(child)->GetCanvasCenter();
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 860, 1e-3f);
    EXPECT_TRUE(RectTransform::Of(child)->ContainsCanvasPoint({540, 860}));
    const Vector2 local = RectTransform::Of(child)->CanvasToLocal({540, 860});
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeOnly) {
    GameObject* o = CreateUiObject(mCanvas, "Panel");
    auto* rt = RectTransform::Of(o);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    // The min offset moves the lower edge up by 20 and the max offset moves the upper edge down by
    // 100, so the height is 1920 - 120 = 1800. Either call must leave the opposite edge where it
    // was.
    rt->SetOffsetMin(rt->GetOffsetMin() + Vector2{0, 20});
    rt->SetOffsetMax(rt->GetOffsetMax() - Vector2{0, 100});
    rt->ForceUpdate();
    ExpectRect(rt->GetCanvasBounds(), {0, 100, 1080, 1800});
    EXPECT_NEAR(rt->GetOffsetMin().y, 20, 1e-4f);
    EXPECT_NEAR(rt->GetOffsetMax().y, -100, 1e-4f);
}

TEST_F(RectTransformTest, LayoutRunsEveryFrameFromTheCurrentValues) {
    GameObject* o = Place(mCanvas, "Moving", {0, 0}, {100, 100});
    Step();
    ExpectRect(RectTransform::Of(o)->GetCanvasBounds(), {490, 910, 100, 100});
    o->GetTransform().localPosition.y = 350;  // up by 350
    Step();
    ExpectRect(RectTransform::Of(o)->GetCanvasBounds(), {490, 560, 100, 100});
}

TEST_F(RectTransformTest, AnotherReferenceResolutionIsFittedIntoTheCanvas) {
    mCanvas->GetComponent<Canvas>()->referenceResolution = {960, 2020};
    GameObject* o = CreateUiObject(mCanvas, "Full");
    auto* rt = RectTransform::Of(o);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    rt->ForceUpdate();
    // The smaller ratio decides the fit: 1080 / 960 is 1.125, but 1920 / 2020 is about 0.95. The
    // height is filled and the width shrinks to about 912, centred on x 540.
    const float scale = 1920.0f / 2020.0f;
    ExpectRect(rt->GetCanvasBounds(), {540 - 480 * scale, 0, 960 * scale, 1920});
}

TEST_F(RectTransformTest, TheWindowShowsTheCanvasLetterBoxed) {
    Canvas::SetWindowSize(1080, 1080);  // a square window: bars left and right
    // The height limits the scale to 1080 / 1920 = 0.5625, so the canvas is 607.5 wide and starts
    // at x 236.25. The two conversions must agree with this viewport in both directions.
    const RectF v = Canvas::WindowViewport();
    ExpectRect(v, {540 - 303.75f, 0, 607.5f, 1080});
    const Vector2 centre = Canvas::WindowToCanvas({540, 540});
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
    const Vector2 back = Canvas::CanvasToWindow({0, 0});
    EXPECT_NEAR(back.x, v.x, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
}

}  // namespace
