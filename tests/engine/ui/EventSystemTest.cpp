/*
 * Feeds pointer events into Input and checks which objects the event system calls, and in what
 * order. Send only queues an event; the queue is worked through in the next Step, so a whole
 * press, drag and release can happen within one frame. Small handler components append a line to
 * the shared gEvents list, and the tests compare that list or count entries in it. The cases run
 * from plain taps and drags to what may take a touch: draw order, masks, filters, canvas groups
 * and world colliders behind the UI. The last ones cover a second finger, a lost release and a
 * handler that throws.
 */
#include "engine/ui/EventSystem.h"

#include "UiTestBase.h"
#include "engine/core/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteRenderer.h"

using namespace engine;

namespace {

// Shared by the handler components below in the order they are called. It outlives a single test,
// so SetUp empties it.
std::vector<std::string> gEvents;

// Records every pointer event it receives as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
  public:
    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    void OnPointerClick(PointerEventData&) override { Record("click"); }
    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }
    void OnBeginDrag(PointerEventData&) override { Record("begin"); }
    // The horizontal delta goes into the entry, cut to a whole number, so that a test can check
    // the distance of each step as well as the order.
    void OnDrag(PointerEventData& d) override {
        Record("drag " + std::to_string(static_cast<int>(d.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { Record("end"); }
    void OnDrop(PointerEventData&) override { Record("drop"); }

  private:
    void Record(const std::string& what) { gEvents.push_back(GetGameObject()->GetName() + "." + what); }
};

// Writes the same entry as a Recorder on the same object would, so two of them on one object show
// up as a count of 2.
class ClickOnly : public Component, public IPointerClickHandler {
  public:
    void OnPointerClick(PointerEventData&) override {
        gEvents.push_back(GetGameObject()->GetName() + ".click");
    }
};

// Handles presses but no drags, so a drag that starts on it has to be taken by an object further
// up. The entries say Cell whatever the object is called.
class Tapper : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    void OnPointerDown(PointerEventData&) override { gEvents.push_back("Cell.down"); }
    void OnPointerUp(PointerEventData&) override { gEvents.push_back("Cell.up"); }
    void OnPointerClick(PointerEventData&) override { gEvents.push_back("Cell.click"); }
};

// The counterpart of Tapper: it takes drags but no presses, and its entries always say List.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    void OnBeginDrag(PointerEventData&) override { gEvents.push_back("List.begin"); }
    void OnDrag(PointerEventData&) override { gEvents.push_back("List.drag"); }
    void OnEndDrag(PointerEventData&) override { gEvents.push_back("List.end"); }
};

// Lets touches through a square in the middle of the screen.
class HoleFilter : public Component, public IRaycastFilter {
  public:
    // The square runs from 490 to 590 across and 910 to 1010 down. The screen centre (540, 960) is
    // inside and therefore not valid, while (100, 100) is valid and gets blocked as usual.
    bool IsRaycastLocationValid(Vector2 p) const override { return !RectF{490, 910, 100, 100}.Contains(p); }
};

class EventSystemTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        gEvents.clear();
    }
    // The Image gives the object a surface that a touch can hit, and the Recorder notes what
    // arrives there.
    GameObject* Target(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* o = Place(parent, name, pos, size);
        o->AddComponent<Image>();
        o->AddComponent<Recorder>();
        return o;
    }
    void Send(PointerEvent::Type type, Vector2 at, int id = 0) { Input::Instance().Push({type, at, id}); }
    // Press and release are queued together and handled in the same frame, in that order.
    void Tap(Vector2 at) {
        Send(PointerEvent::Type::Down, at);
        Send(PointerEvent::Type::Up, at);
        Step();
    }
    static constexpr Vector2 kCentre{540, 960};
};

TEST_F(EventSystemTest, ATapGivesEnterDownUpClickExit) {
    Target(mCanvas, "Box", {0, 0}, {100, 100});
    Step();
    Tap(kCentre);
    // A touch has no hovering before or after it, so enter comes with the press and exit follows
    // the release.
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"Box.enter", "Box.down", "Box.up", "Box.click", "Box.exit"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereGivesNoClick) {
    Target(mCanvas, "Box", {0, 0}, {100, 100});
    Step();
    Send(PointerEvent::Type::Down, kCentre);
    Send(PointerEvent::Type::Up, {0, 0});
    Step();
    // The pointer leaves the box before the release is handled, hence exit before up. The box
    // still gets the up because it took the press, but no click, since the release was not over
    // it.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Box.enter", "Box.down", "Box.exit", "Box.up"}));
}

TEST_F(EventSystemTest, DraggingPastTheThresholdBeginsDragsAndEnds) {
    Target(mCanvas, "Box", {0, 0}, {400, 400});
    Step();
    Send(PointerEvent::Type::Down, kCentre);
    Send(PointerEvent::Type::Move, kCentre + Vector2{5, 0});  // below the threshold
    Send(PointerEvent::Type::Move, kCentre + Vector2{20, 0});
    Send(PointerEvent::Type::Move, kCentre + Vector2{50, 0});
    Send(PointerEvent::Type::Up, kCentre + Vector2{50, 0});
    Step();
    // The drag begins with the move to 20. Deltas count from the previous move and not from the
    // press: 20 - 5 = 15, then 50 - 20 = 30. The box is 400 wide, so the release is still over it
    // and it gets its click, and even the drop of its own drag.
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"Box.enter", "Box.down", "Box.begin", "Box.drag 15", "Box.drag 30",
                                        "Box.up", "Box.click", "Box.drop", "Box.end", "Box.exit"}));
}

TEST_F(EventSystemTest, ADragEndingOverAnotherObjectDropsOnIt) {
    GameObject* from = Target(mCanvas, "From", {-200, 0}, {100, 100});
    Target(mCanvas, "Slot", {200, 0}, {100, 100});
    Step();
    const Vector2 start = RectTransform::Of(from)->GetCanvasCenter();
    Send(PointerEvent::Type::Down, start);
    // From is centred on x = 340 and Slot on 740. This move stops in the gap between them, the
    // next one reaches the slot.
    Send(PointerEvent::Type::Move, start + Vector2{200, 0});
    Send(PointerEvent::Type::Move, start + Vector2{400, 0});
    Send(PointerEvent::Type::Up, start + Vector2{400, 0});
    Step();
    // Gives the position of the first such entry, or the length of the list if there is none, so a
    // drop that never came fails the comparison below.
    const auto at = [](const char* e) {
        return std::find(gEvents.begin(), gEvents.end(), e) - gEvents.begin();
    };
    // The target hears of the drop before the source is told that the drag is over.
    EXPECT_LT(at("Slot.drop"), at("From.end"));
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "From.drop"), 0);
    // The slot was never pressed, so a release over it is a drop and not a click.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Slot.click"), 0);
}

TEST_F(EventSystemTest, RaycastAllListsTheUiTopmostFirstThenTheWorld) {
    Scene& scene = World::Instance().GetActiveScene();
    scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 10;
    GameObject* low = scene.CreateObject("Low");
    low->AddComponent<BoxCollider2D>()->size = {4, 4};
    GameObject* high = scene.CreateObject("High");
    high->AddComponent<CircleCollider2D>()->radius = 1;
    high->AddComponent<SpriteRenderer>()->sortingOrder = 1;
    Target(mCanvas, "Under", {0, 0}, {300, 300});
    Target(mCanvas, "Over", {0, 0}, {100, 100})->GetComponent<Image>()->raycastTarget = true;
    // Ghost lies on top of the other two, but it is no raycast target and must be missing from the
    // list.
    Place(mCanvas, "Ghost", {0, 0}, {100, 100})->AddComponent<Image>()->raycastTarget = false;
    Step();
    std::vector<std::string> names;
    for (const EventSystem::Hit& h : EventSystem::Instance().RaycastAll(kCentre))
        names.push_back(h.object->GetName() + (h.ui ? " ui" : " world"));
    // In the UI the later sibling is on top. World hits come after all UI hits, with sorting order
    // 1 ahead of the box that has no renderer.
    EXPECT_EQ(names, (std::vector<std::string>{"Over ui", "Under ui", "High world", "Low world"}));
    // At 96 canvas units per world unit this corner is about 5.6 units left of the camera, past
    // the box, which reaches 2, and the circle, which reaches 1.
    EXPECT_TRUE(EventSystem::Instance().RaycastAll({5, 5}).empty());
}

TEST_F(EventSystemTest, ExecuteRunsOneEventOnTheFirstHandlerUpFromTheTarget) {
    GameObject* box = Target(mCanvas, "Box", {0, 0}, {100, 100});
    // Has no handler of its own, so each event has to climb to Box.
    GameObject* label = Place(box, "Label", {0, 0}, {50, 50});
    // Left at its defaults, which is why the drag case expects a delta of 0.
    PointerEventData data;
    const std::pair<PointerEventType, const char*> cases[] = {
        {PointerEventType::Enter, "Box.enter"}, {PointerEventType::Exit, "Box.exit"},
        {PointerEventType::Down, "Box.down"},   {PointerEventType::Up, "Box.up"},
        {PointerEventType::Click, "Box.click"}, {PointerEventType::BeginDrag, "Box.begin"},
        {PointerEventType::Drag, "Box.drag 0"}, {PointerEventType::EndDrag, "Box.end"},
        {PointerEventType::Drop, "Box.drop"},
    };
    for (const auto& [type, expected] : cases) {
        gEvents.clear();
        EXPECT_TRUE(EventSystem::Execute(label, type, data));
        EXPECT_EQ(gEvents, std::vector<std::string>{expected});
    }
    // Neither Plain nor the canvas above it handles clicks, so the climb ends with nothing run and
    // the result is false. A null target gives the same.
    EXPECT_FALSE(EventSystem::Execute(Place(mCanvas, "Plain", {}, {10, 10}), PointerEventType::Click, data));
    EXPECT_FALSE(EventSystem::Execute(nullptr, PointerEventType::Click, data));
}

TEST_F(EventSystemTest, ARaycastFilterLetsTouchesThroughItsGraphicsAndTheirChildren) {
    Target(mCanvas, "Under", {0, 0}, {100, 100});
    GameObject* mask = Target(mCanvas, "Mask", {0, 0}, {1080, 1920});
    mask->AddComponent<HoleFilter>();
    // Shade covers its parent and has no filter of its own, so the hole must reach it through the
    // parent.
    Target(mask, "Shade", {0, 0}, {1080, 1920});
    Step();
    // The first tap falls through the hole to Under. The second is outside it and goes to Shade,
    // the topmost object there, which leaves Mask without a click.
    Tap(kCentre);
    Tap({100, 100});
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Under.click"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Shade.click"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Mask.click"), 0);
    // A disabled filter no longer counts: the tap at the centre that went to Under before now
    // lands on Shade, its second click.
    mask->GetComponent<HoleFilter>()->SetEnabled(false);
    Step();
    Tap(kCentre);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Shade.click"), 2);
}

TEST_F(EventSystemTest, DraggingTheParentCancelsTheChildsPress) {
    GameObject* list = Place(mCanvas, "List", {0, 0}, {400, 400});
    list->AddComponent<DragOnly>();
    GameObject* cell = Place(list, "Cell", {0, 0}, {100, 100});
    cell->AddComponent<Image>();
    cell->AddComponent<Tapper>();
    Step();
    Send(PointerEvent::Type::Down, kCentre);
    Send(PointerEvent::Type::Move, kCentre + Vector2{30, 0});
    Send(PointerEvent::Type::Up, kCentre + Vector2{30, 0});
    Step();
    // When List takes over the drag, Cell gets its up at once, before the first drag entry, and
    // the press is finished. The release at 30 units is still inside the cell, which reaches 50,
    // yet no click follows. In the test of the box that drags itself, press and drag belong to one
    // object and the click survives.
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"Cell.down", "List.begin", "Cell.up", "List.drag", "List.end"}));
}

// One setting of the covering object and the single click entry that a tap on it should leave.
struct CoverCase {
    const char* name;
    bool raycastTarget;
    float alpha;
    bool blocks;
    const char* clicked;
};

TEST_F(EventSystemTest, TheTopmostRaycastTargetTakesTheTouch) {
    // Visibility does not matter, only the two raycast settings do: a cover with alpha 0 still
    // takes the tap, while an opaque one lets it through if either setting is off.
    const CoverCase cases[] = {
        {"an opaque cover", true, 1, true, "Cover.click"},
        {"an invisible cover still takes it", true, 0, true, "Cover.click"},
        {"not a raycast target", false, 1, true, "Under.click"},
        {"a group that blocks no raycasts", true, 1, false, "Under.click"},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new canvas, so that covers from the case before cannot take its tap.
        // mCanvas has to be replaced along with it, since Target below uses it as the parent.
        World::Instance().Destroy(mCanvas);
        Step();
        mCanvas = World::Instance().GetActiveScene().CreateObject("Canvas");
        mCanvas->AddComponent<Canvas>();
        Target(mCanvas, "Under", {0, 0}, {100, 100});
        GameObject* cover = Target(mCanvas, "Cover", {0, 0}, {100, 100});
        cover->GetComponent<Image>()->raycastTarget = c.raycastTarget;
        auto* group = cover->AddComponent<CanvasGroup>();
        group->alpha = c.alpha;
        group->blocksRaycasts = c.blocks;
        Step();
        gEvents.clear();
        Tap(kCentre);
        EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), c.clicked), gEvents.end());
        // Exactly one click in total shows that the tap did not reach both objects.
        EXPECT_EQ(
            std::count_if(gEvents.begin(), gEvents.end(), [](auto& e) { return e.ends_with(".click"); }), 1);
    }
}

TEST_F(EventSystemTest, AMaskHidesTheClippedPartFromTouches) {
    GameObject* view = Place(mCanvas, "View", {0, 0}, {100, 100});
    view->AddComponent<Mask>();
    Target(view, "Cell", {100, 0}, {200, 100});  // reaches past the mask's right edge
    Step();
    // The mask ends at x = 590 and the cell spans 540 to 740. The first tap, at 580, is inside
    // both; the second, at 660, is on the cell but past the mask, so one click is expected.
    Tap(kCentre + Vector2{40, 0});
    Tap(kCentre + Vector2{120, 0});
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Cell.click"), 1);
}

TEST_F(EventSystemTest, TouchesMissingTheUiReachWorldCollidersTopmostFirst) {
    Scene& scene = World::Instance().GetActiveScene();
    scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 10;  // 96 units per metre
    GameObject* low = scene.CreateObject("Low");
    low->AddComponent<BoxCollider2D>()->size = {4, 4};
    low->AddComponent<Recorder>();
    GameObject* high = scene.CreateObject("High");
    high->GetTransform().localPosition = {1, 0, 0};
    high->AddComponent<CircleCollider2D>()->radius = 1;
    high->AddComponent<SpriteRenderer>()->sortingOrder = 1;
    high->AddComponent<Recorder>();
    GameObject* button = Target(mCanvas, "Hud", {0, 900}, {200, 100});  // top of the screen
    Step();
    // One world unit right of the centre is the middle of the circle and also inside the box,
    // which reaches 2 units. The same distance to the left misses the circle, whose edge is at the
    // centre of the screen.
    Tap(kCentre + Vector2{96, 0});   // both shapes: the higher sorting order wins
    Tap(kCentre + Vector2{-96, 0});  // only the box
    Tap(RectTransform::Of(button)->GetCanvasCenter());
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "High.click"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Low.click"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Hud.click"), 1);
}

TEST_F(EventSystemTest, WithMultiTouchOffASecondFingerIsIgnored) {
    Target(mCanvas, "Stick", {0, 0}, {400, 400});
    Step();
    Input::Instance().multiTouchEnabled = false;
    Send(PointerEvent::Type::Down, kCentre, 0);
    Send(PointerEvent::Type::Down, kCentre, 1);
    // The second finger's release must be dropped like its press; otherwise the stick would see an
    // up that belongs to a touch it never got.
    Send(PointerEvent::Type::Up, kCentre, 1);
    Send(PointerEvent::Type::Up, kCentre, 0);
    Step();
    // Input is a shared instance, so the setting is put back for whatever runs next.
    Input::Instance().multiTouchEnabled = true;
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Stick.down"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Stick.click"), 1);
}

TEST_F(EventSystemTest, ALostReleaseDoesNotLeaveTheFingerStuck) {
    Target(mCanvas, "Box", {0, 0}, {100, 100});
    Step();
    Input::Instance().multiTouchEnabled = false;
    Send(PointerEvent::Type::Down, kCentre);
    Send(PointerEvent::Type::Down, kCentre);  // the platform lost the up in between
    Send(PointerEvent::Type::Up, kCentre);
    Step();
    Input::Instance().multiTouchEnabled = true;
    // The second press with the same id closes the first touch with up and exit but no click, then
    // starts afresh. The one real release completes that new press as a normal tap.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Box.enter", "Box.down", "Box.up", "Box.exit", "Box.enter",
                                                 "Box.down", "Box.up", "Box.click", "Box.exit"}));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    class Thrower : public Component, public IPointerClickHandler {
      public:
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken handler"); }
    };
    GameObject* box = Target(mCanvas, "Box", {0, 0}, {100, 100});
    // Added between the Recorder from Target and ClickOnly, so there is a working handler on
    // either side of the one that throws.
    box->AddComponent<Thrower>();
    box->AddComponent<ClickOnly>();
    Step();
    Tap(kCentre);
    EXPECT_TRUE(LogContains("broken handler"));
    // Both other handlers write Box.click, so 2 means that the exception stopped neither of them.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "Box.click"), 2);
}

}  // namespace
