#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

// Turns the raw pointer input into pointer events: down, up, click, drag begin/drag/end, enter and
// exit, and drop at the end of a drag. Hit-testing takes the topmost UI graphic that is a raycast target
// (canvas groups that block no raycasts let touches through, masks clip them), then world colliders through
// the main camera. A pointer hovers only while it is down (the mouse acts as a finger).
class EventSystem {
  public:
    struct Hit {
        GameObject* object = nullptr;
        bool ui = false;
    };

    static EventSystem& Instance();
    // Drains engine::Input; the frame's input phase calls it.
    void Process();
    Hit Raycast(Vector2 canvasPoint) const;
    // Everything under the point that takes touches: the UI objects topmost first, then the world
    // colliders through the main camera in their hit order.
    std::vector<Hit> RaycastAll(Vector2 canvasPoint) const;
    // Runs one pointer event on the first object from target up that handles it, as the pointer
    // itself would; false when none does.
    static bool Execute(GameObject* target, PointerEventType type, PointerEventData& data);

    // The first finger (or the mouse) was lifted in this frame's input phase.
    bool PrimaryReleasedThisFrame() const;
    // Where the first finger was last lifted (canvas units), and whether a UI element was under it
    // then; both taken as the input phase drains the queue.
    Vector2 PrimaryReleasePosition() const { return mPrimaryReleasePosition; }
    bool PrimaryReleasedOverUi() const { return mPrimaryReleaseOverUi; }
    // Fingers (or the mouse) now down.
    int ActiveTouchCount() const { return static_cast<int>(mPointers.size()); }
    // The id of the first finger now down (0 when none is).
    int ActivePointerId() const { return mPointers.empty() ? 0 : mPointers.begin()->first; }
    // Where that finger is now, or where the first finger was last lifted when it is not down.
    Vector2 PointerPosition(int pointerId) const;
    // The pointer-over test: that finger is down over a UI element (world-space canvases never count).
    bool IsPointerOverUi(int pointerId) const;
    // The world object that takes a press at the point (IWorldPointerHandler), topmost first; null
    // when none does.
    GameObject* RaycastWorldHandler(Vector2 canvasPoint) const;

    float dragThreshold = 10;  // canvas units from the press before a drag begins

  private:
    struct Pointer {
        PointerEventData data;
        Handle<GameObject> press, drag;
        std::vector<Handle<GameObject>> hovered;  // the hit object and its ancestors
        bool eligibleForClick = false;
    };
    void Down(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Up(const PointerEvent& e);
    // Up (and the click when allowed), drag end and exit, then forgets the pointer.
    void Release(Pointer& p, bool mayClick);
    // The world object pressed and the pointer that pressed it.
    struct WorldPress {
        int pointerId = 0;
        Handle<GameObject> object;
        bool pressedThisPhase = false;
    };
    void Locate(Pointer& p, const PointerEvent& e);
    void WorldDown(const Pointer& p);
    // Release on the pressed world object, and the tap when the pointer is over it (allowed).
    void WorldUp(const Pointer& p, bool mayTap);
    void WorldDragStep();
    PointerEventData WorldData(const Pointer& p) const;
    void UpdateHover(Pointer& p, GameObject* hit);
    void Prepare(Pointer& p);
    bool Accepts(const PointerEvent& e) const;

    std::map<int, Pointer> mPointers;
    std::optional<WorldPress> mWorldPress;
    int64_t mPrimaryReleaseFrame = -1;
    Vector2 mPrimaryReleasePosition;
    bool mPrimaryReleaseOverUi = false;
};

}  // namespace engine
