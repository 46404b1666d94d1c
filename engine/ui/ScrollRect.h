#pragma once
#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/core/Handle.h"
#include "engine/ui/EnumRange.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A view that the player drags to move its content within the viewport (its own rectangle when no
// viewport is set). The content is a child of the viewport. The normalised position is (0, 0) with
// the content's bottom-left at the viewport's, (1, 1) with its top-right there; x = 0 is the left,
// y = 1 the top. onValueChanged reports it once per frame in which the content moved.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vector2 velocity;
    UiEvent<Vector2> onValueChanged;

    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return mDragging; }

    void Update() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  private:
    struct Bounds {
        Vector2 min, max;
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* View();
    bool Refresh();
    Vector2 Offset(Vector2 delta) const;
    void MoveContent(Vector2 position);
    void SetAxis(int axis, float value);
    void Animate(float dt);

    Bounds mView, mContent;
    bool mDragging = false;
    Vector2 mPointerStart, mContentStart, mPrevPosition;
    bool mHasReported = false;
    Bounds mReportedContent;
};

template <>
struct EnumRange<ScrollRect::MovementType>
    : EnumBounds<ScrollRect::MovementType::Unrestricted, ScrollRect::MovementType::Clamped> {};

}  // namespace engine
