#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// One pointer's event as handlers receive it. Positions are in canvas space (1080 x 1920, origin
// top-left, y down); RectTransform::CanvasToLocal and Camera::CanvasToWorld bring them into a UI
// object's local space (y up) or the world. The objects are valid during the call only.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;                       // since this pointer's previous event
    Vector2 pressPosition;               // where it went down
    GameObject* pointerEnter = nullptr;  // what it is over now (UI first, then the world)
    GameObject* pointerPress = nullptr;  // what received the down (or will receive the click)
    GameObject* pointerDrag = nullptr;   // what receives the drag
    bool dragging = false;
    bool overUi = false;     // pointerEnter is a UI object
    Vector3 worldPosition;   // the world point under the pointer (through the main camera)
    Vector2 screenPosition;  // where the pointer is in the window, in window pixels
};

// Components implement these to receive pointer events. A handler is looked for on the object hit
// and then on its ancestors; every live component of the first object that has one receives it.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Up over the object that was pressed (the receiver of the down, or without one the click handler),
// when no drag of another object came between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// The drag target is the first object up from the pressed one with an IDragHandler.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// The end of a drag over this object (the object under the pointer at release, not the dragged one);
// it comes before the drag end.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

// A world object's own pointer events, on the collider that is its hit shape. The press goes to the
// topmost collider under the pointer that has a handler (on its object or an ancestor, else the
// first live one below it), whether or not the interface covers it: the handler asks the
// pointer-over-UI test itself. While that pointer stays down, a drag step comes every frame after
// the press (no drag threshold); the release goes to the pressed object wherever the pointer is, and
// the tap follows it when the pointer is released over that object. One press is followed at a time.
class IWorldPointerHandler {
  public:
    virtual ~IWorldPointerHandler() = default;
    virtual void OnMouseDown(PointerEventData& /*data*/) {}
    virtual void OnMouseDrag(PointerEventData& /*data*/) {}
    virtual void OnMouseUp(PointerEventData& /*data*/) {}
    virtual void OnMouseUpAsButton(PointerEventData& /*data*/) {}
};

// The pointer events that EventSystem::Execute can run on a chosen object.
enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop };

// A component that narrows where the graphics of its object and of the objects below it take
// touches: the hit test asks every live filter from the graphic's object up to its canvas.
class IRaycastFilter {
  public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 canvasPoint) const = 0;
};

}  // namespace engine
