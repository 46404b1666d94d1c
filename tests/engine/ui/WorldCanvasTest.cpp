/*
 * Checks canvases that live in the world instead of on the screen: their size and place, their
 * turn in the draw order, and that the pointer passes through them. The fixture hangs a bar canvas
 * on a unit seen by a camera, and puts a Button on the screen canvas for contrast. Tests move
 * objects or change their sorting, step a frame and read the draw list.
 */
#include "UiTestBase.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A unit at (2, 1) with an hp bar canvas 1.5 x 0.25 world units, 1 unit above it.
class WorldCanvasTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        Scene& scene = World::Instance().GetActiveScene();
        // The view is 2 * 10 = 20 units high and covers 1920 pixels, and 1920 / 20 = 96.
        scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 10;  // 96 per unit
        mUnit = scene.CreateObject("Unit");
        mUnit->GetTransform().localPosition = {2, 1, 0};
        auto* body = mUnit->AddComponent<SpriteRenderer>();
        body->size = {1, 1};
        mBar = mUnit->CreateChild("HpBar");
        mBar->GetTransform().localPosition = {0, 1, 0};
        mBar->AddComponent<RectTransform>()->sizeDelta = {1.5f, 0.25f};
        mBar->AddComponent<Canvas>()->worldSpace = true;
        GameObject* fill = Place(mBar, "Fill", {0, 0}, {0, 0});
        // Anchors at opposite corners with zero size stretch Fill over the whole bar, so its drawn
        // bounds measure the canvas.
        RectTransform::Of(fill)->SetAnchors({0, 0}, {1, 1});
        mFill = fill->AddComponent<Image>();
        mFill->color = {1, 0, 0, 1};
        mFill->raycastTarget = true;
        Place(mCanvas, "Button", {0, 0}, {10, 10})->AddComponent<Image>();
    }
    std::vector<std::string> Sources() const {
        std::vector<std::string> out;
        for (const std::string& s : DrawnSources())
            if (s != "Canvas") out.push_back(s);
        return out;
    }
    GameObject* mUnit = nullptr;
    GameObject* mBar = nullptr;
    Image* mFill = nullptr;
};

TEST_F(WorldCanvasTest, IsSizedInWorldUnitsAndFollowsItsObject) {
    Step();
    // The bar's centre is at (2, 2) in the world: x is 540 + 192 = 732 and, as screen y grows
    // downwards, y is 960 - 192 = 768. 1.5 x 0.25 units make 144 x 24 pixels, hence the halves 72
    // and 12.
    ExpectRect(Command("Unit/HpBar/Fill")->Bounds(), {540 + 2 * 96 - 72, 960 - 2 * 96 - 12, 144, 24});
    mUnit->GetTransform().localPosition = {0, 0, 0};
    mUnit->GetTransform().localScale = {2, 2, 1};
    Step();
    // The unit's scale doubles the bar's offset as well as its size: 1 unit up becomes 2, and 144
    // x 24 becomes 288 x 48.
    ExpectRect(Command("Unit/HpBar/Fill")->Bounds(), {540 - 144, 960 - 2 * 96 - 24, 288, 48});
    // Laid out on demand too, before any frame draws it.
    mUnit->GetTransform().localScale = {1, 1, 1};
    Canvas::ForceUpdateCanvases();
    ExpectRect(RectTransform::Of(mFill->GetGameObject())->GetCanvasBounds(),
               {540 - 72, 960 - 96 - 12, 144, 24});
}

TEST_F(WorldCanvasTest, DrawsInTheWorldPassInTheWorldOrder) {
    Step();
    // Same sorting order and z: the bar became live after the unit; the screen UI comes last.
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Unit", "Unit/HpBar/Fill", "Canvas/Button"}));
    mBar->GetTransform().localPosition.z = 1;  // farther than the unit
    Step();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Unit/HpBar/Fill", "Unit", "Canvas/Button"}));
    // Sorting order is compared before z, so the bar moves in front although it is still farther
    // away.
    mBar->GetComponent<Canvas>()->sortingOrder = 2;
    Step();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Unit", "Unit/HpBar/Fill", "Canvas/Button"}));
    mUnit->GetComponent<SpriteRenderer>()->sortingOrder = 3;
    Step();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Unit/HpBar/Fill", "Unit", "Canvas/Button"}));
}

TEST_F(WorldCanvasTest, PointerNeverHitsItsGraphicsNorCountsAsOverUi) {
    // Centred on the unit at (2, 1), the box reaches from y = -1 to 3 and so covers the bar's
    // centre at (2, 2).
    mUnit->AddComponent<BoxCollider2D>()->size = {4, 4};
    Step();
    const Vector2 onBar{540 + 2 * 96, 960 - 2 * 96};
    ASSERT_TRUE(Command("Unit/HpBar/Fill")->Bounds().Contains(onBar));
    const EventSystem::Hit hit = EventSystem::Instance().Raycast(onBar);
    EXPECT_FALSE(hit.ui);
    EXPECT_EQ(hit.object, mUnit);  // the world object behind it takes the pointer
    EXPECT_EQ(Canvas::AllInDrawOrder(), (std::vector<Canvas*>{mCanvas->GetComponent<Canvas>()}));
}

TEST_F(WorldCanvasTest, TextSizesAreInTheCanvasUnits) {
    GameObject* label = Place(mBar, "Label", {0, 0}, {1.5f, 0.25f});
    auto* text = label->AddComponent<Text>();
    text->text = "100";
    text->fontSize = 0.25f;
    Step();
    // 0.25 world units at 96 pixels each are 24 pixels.
    EXPECT_NEAR(Command("Unit/HpBar/Label")->fontSize, 24, 1e-3f);
    EXPECT_EQ(Command("Canvas/Button")->kind, DrawCommand::Kind::Quad);
}

TEST_F(WorldCanvasTest, NothingDrawsWithoutACameraAndAnInactiveBarIsSkipped) {
    mBar->SetActive(false);
    Step();
    EXPECT_EQ(Command("Unit/HpBar/Fill"), nullptr);
    mBar->SetActive(true);
    World::Instance().Destroy(World::Instance().Find("Camera"));
    Step();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Canvas/Button"}));
}

// A run with nothing to show leaves the draw phase out; the world still steps.
TEST_F(WorldCanvasTest, DrawingOffLeavesTheDrawListOutAndOnFillsItAgain) {
    Step();
    ASSERT_FALSE(DrawnSources().empty());
    UiSystem::SetDrawing(false);
    // Removes what the first Step drew, so anything found later must come from the frame stepped
    // with drawing off.
    DrawList::Instance().Clear();
    mUnit->GetTransform().localPosition = {0, 0, 0};
    Step();
    EXPECT_TRUE(DrawnSources().empty());
    UiSystem::SetDrawing(true);
    Step();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"Unit", "Unit/HpBar/Fill", "Canvas/Button"}));
    // The move made while drawing was off shows now: with the unit at the origin, the bar's centre
    // is 1 unit up.
    ExpectRect(Command("Unit/HpBar/Fill")->Bounds(), {540 - 72, 960 - 96 - 12, 144, 24});
}

}  // namespace
