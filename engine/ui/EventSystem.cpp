/*
 * Drains the queued input and turns it into handler calls on UI objects and on world objects with
 * colliders. Each accepted event first goes through Locate, which refreshes the pointer's
 * position, hit and hover chain; press, drag, click and drop are then worked out from that state
 * and delivered through Send. mPointers holds an entry from a finger's down to its release. A
 * world press runs beside the UI one in mWorldPress, one at a time for all fingers, and gets its
 * drag call once per Process, after the queue is empty.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

template <typename I>
bool Handles(const GameObject* o) {
    for (const auto& c : o->RawComponents())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

template <typename I>
GameObject* FindHandler(GameObject* object) {
    // The search starts at the object itself, so the nearest handler wins over its ancestors. A
    // null object gives null, which callers rely on when nothing was hit.
    for (GameObject* o = object; o; o = o->GetParent())
        if (Handles<I>(o)) return o;
    return nullptr;
}

// The first live object below (depth first, in child order) that handles I.
template <typename I>
GameObject* FindHandlerBelow(GameObject* object) {
    for (const auto& child : object->RawChildren()) {
        // An inactive or destroyed child hides its whole subtree from the search, even descendants
        // that are active themselves.
        if (child->IsDestroyed() || !child->IsActiveSelf()) continue;
        if (Handles<I>(child.get())) return child.get();
        if (GameObject* found = FindHandlerBelow<I>(child.get())) return found;
    }
    return nullptr;
}

// Calls f on every live component of the object that implements I; a handler that throws is logged
// and the others still run.
template <typename I, typename F>
void Send(GameObject* object, F&& f) {
    if (!object || object->IsDestroyed()) return;
    // The targets are gathered before any call, because a handler may add or remove components and
    // upset a loop over the object's own list.
    std::vector<Component*> targets;
    for (const auto& c : object->RawComponents())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets) {
        // Checked again because an earlier handler in this loop may have disabled this component.
        if (!c->IsActiveAndEnabled()) continue;
        try {
            f(*dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            Log::Exception(std::string("pointer handler: ") + e.what());
        }
    }
}

// A graphic's touch at the point passes every live raycast filter of its object and its ancestors.
bool PassesFilters(GameObject* node, Vector2 point) {
    for (GameObject* o = node; o; o = o->GetParent())
        for (const auto& c : o->RawComponents())
            if (auto* filter = dynamic_cast<const IRaycastFilter*>(c.get());
                filter && c->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(point))
                return false;
    return true;
}

// Collects the UI objects that take a touch at the point, in draw order (the topmost last).
struct RaycastVisit {
    Vector2 point;
    std::vector<GameObject*> hits;
    void operator()(GameObject* node, RectTransform& rt, const UiState& state, const Mask*) {
        if (!state.blocksRaycasts || (state.clipped && !state.clip.Contains(point))) return;
        for (Graphic* g : node->GetComponents<Graphic>())
            if (g->IsEnabled() && g->raycastTarget && g->HitTest(rt, point)) {
                if (PassesFilters(node, point)) hits.push_back(node);
                // One hit per object is enough. The filters depend on the node and the point, not
                // on the graphic, so after a refusal another graphic of the same node would get
                // the same answer.
                return;
            }
    }
};

// The world colliders under the point, in hit order, the reverse of the world's draw order: higher
// sorting order first, then smaller world z (nearer the camera, drawn later), and among equals the
// later one first.
std::vector<GameObject*> RaycastWorld(Vector2 canvasPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vector3 w = camera->CanvasToWorld(canvasPoint);
    std::vector<const Collider2D*> found;
    for (const Collider2D* c : UiSystem::Colliders().Items())
        if (c->ContainsWorldPoint({w.x, w.y})) found.push_back(c);
    // Reversing first lets the stable sort keep later colliders ahead among equals. With A, B, C
    // at orders 0, 1, 0 and the same z, the list becomes C, B, A and sorts to B, C, A.
    std::reverse(found.begin(), found.end());
    std::stable_sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() > b->SortingOrder();
        return a->GetGameObject()->GetWorldPosition().z < b->GetGameObject()->GetWorldPosition().z;
    });
    std::vector<GameObject*> objects;
    for (const Collider2D* c : found) objects.push_back(c->GetGameObject());
    return objects;
}

// True means a handler object was found, even if its handler threw a standard exception that Send
// logged.
template <typename I, typename F>
bool Run(GameObject* target, F&& f) {
    GameObject* handler = FindHandler<I>(target);
    if (!handler) return false;
    Send<I>(handler, std::forward<F>(f));
    return true;
}

}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem* system = [] {
        auto* s = new EventSystem();
        // A reset assigns fresh state into the same object, so references from Instance stay
        // valid. It drops pointers and the world press, and puts dragThreshold back to its
        // default.
        RegisterReset([s] { *s = EventSystem{}; });
        return s;
    }();
    return *system;
}

EventSystem::Hit EventSystem::Raycast(Vector2 canvasPoint) const {
    RaycastVisit visit{canvasPoint};
    ui_tree::WalkCanvases(false, visit);
    // UI wins over the world whatever the sorting orders are; world colliders are tried only when
    // no UI object takes the touch.
    if (!visit.hits.empty()) return {visit.hits.back(), true};
    const std::vector<GameObject*> world = RaycastWorld(canvasPoint);
    return {world.empty() ? nullptr : world.front(), false};
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vector2 canvasPoint) const {
    RaycastVisit visit{canvasPoint};
    ui_tree::WalkCanvases(false, visit);
    std::vector<Hit> hits;
    for (auto it = visit.hits.rbegin(); it != visit.hits.rend(); ++it) hits.push_back({*it, true});
    for (GameObject* o : RaycastWorld(canvasPoint)) hits.push_back({o, false});
    return hits;
}

// Goes through the colliders front to back and moves on to the next when one has no handler. For
// each, the object and its ancestors are tried before its descendants. Only world colliders count
// here; UI over the point does not change the result.
GameObject* EventSystem::RaycastWorldHandler(Vector2 canvasPoint) const {
    for (GameObject* hit : RaycastWorld(canvasPoint)) {
        if (GameObject* handler = FindHandler<IWorldPointerHandler>(hit)) return handler;
        if (GameObject* handler = FindHandlerBelow<IWorldPointerHandler>(hit)) return handler;
    }
    return nullptr;
}

bool EventSystem::Execute(GameObject* target, PointerEventType type, PointerEventData& data) {
    if (!target || target->IsDestroyed()) return false;
    switch (type) {
        case PointerEventType::Enter:
            return Run<IPointerEnterHandler>(target, [&](auto& x) { x.OnPointerEnter(data); });
        case PointerEventType::Exit:
            return Run<IPointerExitHandler>(target, [&](auto& x) { x.OnPointerExit(data); });
        case PointerEventType::Down:
            return Run<IPointerDownHandler>(target, [&](auto& x) { x.OnPointerDown(data); });
        case PointerEventType::Up:
            return Run<IPointerUpHandler>(target, [&](auto& x) { x.OnPointerUp(data); });
        case PointerEventType::Click:
            return Run<IPointerClickHandler>(target, [&](auto& x) { x.OnPointerClick(data); });
        case PointerEventType::BeginDrag:
            return Run<IBeginDragHandler>(target, [&](auto& x) { x.OnBeginDrag(data); });
        case PointerEventType::Drag:
            return Run<IDragHandler>(target, [&](auto& x) { x.OnDrag(data); });
        case PointerEventType::EndDrag:
            return Run<IEndDragHandler>(target, [&](auto& x) { x.OnEndDrag(data); });
        case PointerEventType::Drop:
            return Run<IDropHandler>(target, [&](auto& x) { x.OnDrop(data); });
    }
    return false;
}

void EventSystem::Process() {
    PointerEvent e;
    while (Input::Instance().Poll(e)) {
        if (!Accepts(e)) continue;
        switch (e.type) {
            case PointerEvent::Type::Down:
                Down(e);
                break;
            case PointerEvent::Type::Move:
                Move(e);
                break;
            case PointerEvent::Type::Up:
                Up(e);
                break;
        }
    }
    // Runs once after the queue is drained, so several moves in one frame give a single
    // OnMouseDrag, while OnDrag is sent for each move.
    WorldDragStep();
}

// With multi-touch off, only the first finger down is followed.
bool EventSystem::Accepts(const PointerEvent& e) const {
    // Moves and ups of a finger that is not tracked are dropped, so Move and Up can index
    // mPointers without creating an entry. A finger refused at its down therefore stays ignored
    // until it goes down again.
    if (e.type != PointerEvent::Type::Down) return mPointers.count(e.pointerId) > 0;
    // With multi-touch off, a repeated down of the one tracked finger still passes, so that Down
    // can end the press whose release was lost.
    return Input::Instance().multiTouchEnabled || mPointers.empty() ||
           (mPointers.size() == 1 && mPointers.count(e.pointerId));
}

void EventSystem::Locate(Pointer& p, const PointerEvent& e) {
    const Vector2 position = e.position;
    // Must be taken before the position is overwritten: going from (10, 10) to (14, 7) gives (4,
    // -3). Down stores the position beforehand, so a press starts with a zero delta.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.screenPosition = Input::Instance().ScreenPositionOf(e);
    const Hit hit = Raycast(position);
    p.data.overUi = hit.ui;
    if (const Camera* camera = Camera::Main()) p.data.worldPosition = camera->CanvasToWorld(position);
    // Last, because it sends enter and exit events that carry the data filled in above.
    UpdateHover(p, hit.object);
}

// Refreshes the raw pointers that handlers see from the handles. Call it after changing press,
// drag or hovered and before sending, or handlers get stale targets.
void EventSystem::Prepare(Pointer& p) {
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
    p.data.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().Get();
}

// Compares the old and new chains of the hit object and its ancestors. Moving from button B to its
// sibling C inside panel P turns B, P into C, P: B gets exit, C gets enter and P gets nothing. A
// null hit makes the whole old chain exit.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    std::vector<Handle<GameObject>> now;
    for (GameObject* o = hit; o; o = o->GetParent()) now.emplace_back(o);
    auto contains = [](const std::vector<Handle<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](auto& h) { return h.Get() == o; });
    };
    // The new chain is stored before any event goes out, so even exit handlers see the new object
    // in pointerEnter.
    const std::vector<Handle<GameObject>> before = std::exchange(p.hovered, now);
    Prepare(p);
    for (auto& h : before)
        if (h && !contains(now, h.Get()))
            Send<IPointerExitHandler>(h.Get(), [&](auto& x) { x.OnPointerExit(p.data); });
    for (auto& h : now)
        if (h && !contains(before, h.Get()))
            Send<IPointerEnterHandler>(h.Get(), [&](auto& x) { x.OnPointerEnter(p.data); });
}

void EventSystem::Down(const PointerEvent& e) {
    // A second down without an up (a release the platform lost) ends the earlier press first.
    if (auto it = mPointers.find(e.pointerId); it != mPointers.end()) {
        // WorldUp comes first because Release erases the entry it refers to. Passing false ends
        // the press without a tap, click or drop.
        WorldUp(it->second, false);
        Release(it->second, false);
    }
    Pointer& p = mPointers[e.pointerId];
    p.data = PointerEventData{};
    p.data.pointerId = e.pointerId;
    p.data.position = p.data.pressPosition = e.position;
    Locate(p, e);
    // Needs Locate to have run, since the world handlers receive the worldPosition it computes.
    WorldDown(p);
    GameObject* hit = p.hovered.empty() ? nullptr : p.hovered.front().Get();
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks still becomes the press target; Release clicks only when
    // the object under the finger is this same one.
    p.press = down ? down : FindHandler<IPointerClickHandler>(hit);
    p.drag = FindHandler<IDragHandler>(hit);
    p.eligibleForClick = true;
    Prepare(p);
    Send<IPointerDownHandler>(down, [&](auto& x) { x.OnPointerDown(p.data); });
}

void EventSystem::Move(const PointerEvent& e) {
    Pointer& p = mPointers[e.pointerId];
    Locate(p, e);
    if (!p.drag) return;
    // Measured from the press, not from the last move. With the default threshold of 10, a press
    // at (100, 100) moved to (106, 108) is exactly 10 away and begins the drag; OnDrag follows in
    // the same move.
    if (!p.data.dragging && (e.position - p.data.pressPosition).Length() >= dragThreshold) {
        p.data.dragging = true;
        Prepare(p);
        Send<IBeginDragHandler>(p.drag.Get(), [&](auto& x) { x.OnBeginDrag(p.data); });
        if (p.press.Get() != p.drag.Get()) {
            // Dragging something else (a scroll view under a button) cancels the press.
            Send<IPointerUpHandler>(p.press.Get(), [&](auto& x) { x.OnPointerUp(p.data); });
            p.eligibleForClick = false;
            p.press = nullptr;
        }
    }
    if (!p.data.dragging) return;
    Prepare(p);
    Send<IDragHandler>(p.drag.Get(), [&](auto& x) { x.OnDrag(p.data); });
}

bool EventSystem::PrimaryReleasedThisFrame() const {
    return mPrimaryReleaseFrame == Time::frameCount;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    // Casts again at the last known position instead of reading overUi, so UI shown or hidden
    // since the last event counts.
    const auto found = mPointers.find(pointerId);
    return found != mPointers.end() && Raycast(found->second.data.position).ui;
}

Vector2 EventSystem::PointerPosition(int pointerId) const {
    const auto found = mPointers.find(pointerId);
    return found == mPointers.end() ? mPrimaryReleasePosition : found->second.data.position;
}

void EventSystem::Up(const PointerEvent& e) {
    // Recorded before the release handlers run, so they can already read it and their changes to
    // the UI cannot alter it.
    if (e.pointerId == 0) {
        mPrimaryReleaseFrame = Time::frameCount;
        mPrimaryReleasePosition = e.position;
        mPrimaryReleaseOverUi = Raycast(e.position).ui;
    }
    Pointer& p = mPointers[e.pointerId];
    // The click and drop targets come from the hover chain, so it has to match the release point
    // first.
    Locate(p, e);
    WorldUp(p, true);
    Release(p, true);
}

// Works on a copy, so the world object appears as press and drag target without disturbing the
// pointer's UI targets.
PointerEventData EventSystem::WorldData(const Pointer& p) const {
    PointerEventData data = p.data;
    data.pointerPress = data.pointerDrag = mWorldPress ? mWorldPress->object.Get() : nullptr;
    return data;
}

void EventSystem::WorldDown(const Pointer& p) {
    if (mWorldPress) return;
    GameObject* pressed = RaycastWorldHandler(p.data.position);
    if (!pressed) return;
    // Set before WorldData, which reads the pressed object from it. The flag holds back
    // OnMouseDrag for the Process call in which the press began.
    mWorldPress = WorldPress{p.data.pointerId, Handle<GameObject>(pressed), true};
    PointerEventData data = WorldData(p);
    Send<IWorldPointerHandler>(pressed, [&](auto& x) { x.OnMouseDown(data); });
}

void EventSystem::WorldUp(const Pointer& p, bool mayTap) {
    if (!mWorldPress || mWorldPress->pointerId != p.data.pointerId) return;
    // Built before the reset, which would leave the press target null.
    PointerEventData data = WorldData(p);
    GameObject* pressed = mWorldPress->object.Get();
    mWorldPress.reset();
    if (!pressed) return;
    Send<IWorldPointerHandler>(pressed, [&](auto& x) { x.OnMouseUp(data); });
    // OnMouseUp may have destroyed the object. The tap also needs it to be the handler found at
    // the release point, so sliding off or being covered by another handler cancels it.
    if (mayTap && !pressed->IsDestroyed() && RaycastWorldHandler(data.position) == pressed)
        Send<IWorldPointerHandler>(pressed, [&](auto& x) { x.OnMouseUpAsButton(data); });
}

// Every frame after the press while the pointer stays down, wherever it is.
void EventSystem::WorldDragStep() {
    if (!mWorldPress) return;
    if (std::exchange(mWorldPress->pressedThisPhase, false)) return;
    const auto found = mPointers.find(mWorldPress->pointerId);
    GameObject* pressed = mWorldPress->object.Get();
    if (found == mPointers.end() || !pressed) return;
    PointerEventData data = WorldData(found->second);
    Send<IWorldPointerHandler>(pressed, [&](auto& x) { x.OnMouseDrag(data); });
}

// Sends up, click, drop, end drag and exit in that order, then erases the entry, after which p
// must not be used. With mayClick false, click and drop are left out but up, end drag and exit
// still go out, so handlers can close what they began.
void EventSystem::Release(Pointer& p, bool mayClick) {
    const int id = p.data.pointerId;
    Prepare(p);
    Send<IPointerUpHandler>(p.press.Get(), [&](auto& x) { x.OnPointerUp(p.data); });
    GameObject* hit = p.hovered.empty() ? nullptr : p.hovered.front().Get();
    GameObject* clickHere = FindHandler<IPointerClickHandler>(hit);
    if (mayClick && p.eligibleForClick && clickHere && clickHere == p.press.Get())
        Send<IPointerClickHandler>(clickHere, [&](auto& x) { x.OnPointerClick(p.data); });
    if (p.data.dragging) {
        // The drop goes to the handler under the finger, the end of the drag to the dragged
        // object, which hears of it after the drop.
        if (mayClick) Send<IDropHandler>(FindHandler<IDropHandler>(hit), [&](auto& x) { x.OnDrop(p.data); });
        Send<IEndDragHandler>(p.drag.Get(), [&](auto& x) { x.OnEndDrag(p.data); });
    }
    UpdateHover(p, nullptr);
    mPointers.erase(id);
}

}  // namespace engine
