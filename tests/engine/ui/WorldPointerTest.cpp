#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestBase.h"
#include "engine/core/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

std::vector<std::string> gWorldPointerEvents;

// Records its object's world pointer events with the screen point of each.
class WorldPointerRecorder : public Component, public IWorldPointerHandler {
  public:
    void OnMouseDown(PointerEventData& d) override { Note("down", d); }
    void OnMouseDrag(PointerEventData& d) override { Note("drag", d); }
    void OnMouseUp(PointerEventData& d) override { Note("up", d); }
    void OnMouseUpAsButton(PointerEventData& d) override { Note("tap", d); }
    std::vector<Vector2> screens;

  private:
    void Note(const char* what, const PointerEventData& d) {
        gWorldPointerEvents.push_back(GetGameObject()->GetName() + "." + what);
        screens.push_back(d.screenPosition);
    }
};

class WorldPointerTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        gWorldPointerEvents.clear();
        World::Instance().GetActiveScene().CreateObject("Camera")->AddComponent<Camera>()->orthographicSize =
            10;
    }

    // A box of 2 x 2 world units at (x, y, z) with a recorder.
    GameObject* Touchable(const std::string& name, float x, float y, float z = 0) {
        GameObject* o = World::Instance().GetActiveScene().CreateObject(name);
        o->GetTransform().localPosition = {x, y, z};
        o->AddComponent<BoxCollider2D>()->size = {2, 2};
        o->AddComponent<WorldPointerRecorder>();
        return o;
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(gWorldPointerEvents.begin(), gWorldPointerEvents.end(), event));
    }

    testing_support::UiDriver mUi{[this] { Step(); }};
};

TEST_F(WorldPointerTest, APressDragsEveryHeldFrameAndReleasesOnThePressedObject) {
    Touchable("Unit", 0, 0);
    Step();
    mUi.PressWorld({0, 0, 0});
    EXPECT_EQ(gWorldPointerEvents, (std::vector<std::string>{"Unit.down"}));
    Step(3);  // held without moving: a drag step each frame, no threshold
    EXPECT_EQ(Count("Unit.drag"), 3);
    mUi.MoveWorld({6, 0, 0});  // off the unit
    EXPECT_EQ(Count("Unit.drag"), 4);
    mUi.ReleaseWorld({6, 0, 0});
    EXPECT_EQ(gWorldPointerEvents.back(), "Unit.up");
    EXPECT_EQ(Count("Unit.tap"), 0);
    Step();
    EXPECT_EQ(Count("Unit.drag"), 4);  // nothing held any more
}

TEST_F(WorldPointerTest, ATapIsAReleaseOverThePressedObjectInTheSameOrALaterFrame) {
    Touchable("Unit", 0, 0);
    Step();
    mUi.TapWorld({0.5f, 0.5f, 0});
    EXPECT_EQ(gWorldPointerEvents, (std::vector<std::string>{"Unit.down", "Unit.up", "Unit.tap"}));
    gWorldPointerEvents.clear();
    mUi.DragWorld({0, 0, 0}, {0.8f, 0, 0}, 2);
    EXPECT_EQ(gWorldPointerEvents,
              (std::vector<std::string>{"Unit.down", "Unit.drag", "Unit.drag", "Unit.up", "Unit.tap"}));
}

// The hit order is the reverse of the draw order: sorting order first, then the lower z (nearer
// the camera, drawn later), which is the farm's lower unit.
TEST_F(WorldPointerTest, TheTopmostByDrawOrderTakesThePress) {
    Touchable("Behind", 0, 0, -4.999f);
    Touchable("InFront", 0.5f, 0, -5.001f);
    Touchable("Later", 0.5f, 0, -4.999f);
    Step();
    mUi.TapWorld({0.2f, 0, 0});
    EXPECT_EQ(Count("InFront.tap"), 1);
    GameObject* ground = Touchable("Ground", 0.2f, 0, 10);
    ground->AddComponent<SpriteRenderer>()->sortingOrder = 1;
    Step();
    mUi.TapWorld({0.2f, 0, 0});
    EXPECT_EQ(Count("Ground.tap"), 1);
    EXPECT_EQ(Count("Behind.down") + Count("Later.down"), 0);
}

// A shape on a root whose body a child draws takes the child's sorting order, as the drawing does:
// the press goes to the one drawn in front although its shape is farther from the camera.
TEST_F(WorldPointerTest, AShapeTakesTheSortingOrderOfTheBodyDrawnBelowIt) {
    GameObject* front = Touchable("Front", 0, 0, 1);
    front->CreateChild("Body")->AddComponent<SpriteRenderer>()->sortingOrder = 2;
    GameObject* back = Touchable("Back", 0.5f, 0, -1);
    back->CreateChild("Body")->AddComponent<SpriteRenderer>()->sortingOrder = 1;
    Step();
    mUi.TapWorld({0.2f, 0, 0});
    EXPECT_EQ(Count("Front.tap"), 1);
    EXPECT_EQ(Count("Back.down"), 0);
}

TEST_F(WorldPointerTest, APressUnderTheInterfaceStillReachesTheWorldObject) {
    Touchable("Unit", 0, 0);
    Place(mCanvas, "Panel", {0, 0}, {600, 600})->AddComponent<Image>();
    Step();
    mUi.TapWorld({0, 0, 0});
    EXPECT_EQ(Count("Unit.down"), 1);
    EXPECT_EQ(Count("Unit.tap"), 1);
}

// A unit keeps its touch handler on a child it switches on and off; a shape without any handler
// lets the press through to the one below.
TEST_F(WorldPointerTest, TheHandlerMayLiveBelowTheShapeAndAShapeWithoutOneIsPassedOver) {
    GameObject* unit = World::Instance().GetActiveScene().CreateObject("Unit");
    unit->AddComponent<BoxCollider2D>()->size = {2, 2};
    GameObject* press = unit->CreateChild("Press");
    press->AddComponent<WorldPointerRecorder>();
    press->SetActive(false);
    GameObject* bare = World::Instance().GetActiveScene().CreateObject("Bare");
    bare->GetTransform().localPosition = {0, 0, -1};
    bare->AddComponent<BoxCollider2D>()->size = {2, 2};
    Touchable("Field", 0, 0, 5);
    Step();
    mUi.TapWorld({0, 0, 0});
    EXPECT_EQ(Count("Field.tap"), 1);  // the child is off: the unit takes no touches
    press->SetActive(true);
    Step();
    mUi.TapWorld({0, 0, 0});
    EXPECT_EQ(Count("Press.tap"), 1);
    EXPECT_EQ(Count("Field.tap"), 1);
}

TEST_F(WorldPointerTest, EventsCarryTheWindowPixelPosition) {
    auto* unit = Touchable("Unit", 0, 0)->GetComponent<WorldPointerRecorder>();
    Step();
    Input::Instance().SetScreenFit(0.5f, {10, 20});  // a 540 x 960 picture inside the window
    mUi.TapWorld({0, 0, 0});
    ASSERT_FALSE(unit->screens.empty());
    EXPECT_FLOAT_EQ(unit->screens[0].x, 10 + 540 * 0.5f);
    EXPECT_FLOAT_EQ(unit->screens[0].y, 20 + 960 * 0.5f);
    PointerEvent exact{PointerEvent::Type::Down, {540, 960}, 0, Vector2{3, 4}};
    Input::Instance().Push(exact);
    exact.type = PointerEvent::Type::Up;
    Input::Instance().Push(exact);
    Step();
    EXPECT_FLOAT_EQ(unit->screens.back().x, 3);  // a back end's own window point is kept
    EXPECT_FLOAT_EQ(unit->screens.back().y, 4);
}

}  // namespace
