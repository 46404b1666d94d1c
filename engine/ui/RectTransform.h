#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/ui/Affine.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class LayoutGroup;
class Mask;

// The rectangle of a UI object, in the Unity-style local space of its parent: x right, y up,
// anchors and pivot as fractions of the parent's rectangle (0, 0) bottom-left, (1, 1) top-right.
// The anchored position (the pivot's offset from the anchor reference point) is the object's
// Transform local position x, y, so moving the transform moves the rectangle; rotation and scale
// come from the Transform too. The layout pass computes the rectangle top-down each frame, mapped to
// canvas space (1080 x 1920, origin top-left, y down: the space of DrawList and Input).
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    static RectTransform* Of(const GameObject* object);

    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vector2 GetOffsetMin() const;
    Vector2 GetOffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // --- computed by the layout pass (valid after a frame was drawn or ForceUpdate)
    // The rectangle in local space, relative to the pivot, y up.
    const RectF& GetRect() const { return mRect; }
    const Affine& LocalToCanvas() const { return mLocalToCanvas; }
    Vector2 CanvasToLocal(Vector2 canvasPoint) const { return mLocalToCanvas.Inverse().Apply(canvasPoint); }
    // Top-left, top-right, bottom-right, bottom-left, in canvas space.
    std::array<Vector2, 4> GetCanvasCorners() const;
    Vector2 GetCanvasCenter() const;
    RectF GetCanvasBounds() const;
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    // Recomputes this rectangle (and its ancestors and subtree) now, from the current values.
    void ForceUpdate();

    // Called by the layout pass: a child from its parent's computed rectangle; a canvas root from
    // its own rectangle and map.
    void ComputeFrom(const RectTransform& parent);
    void ComputeAsRoot(const RectF& rect, const Affine& localToCanvas);

    // --- recorded by the draw pass
    // Where the last frame's draw pass showed this object: the part of its rectangle inside the
    // masks above it, in canvas units. None when that pass did not reach it (inactive, not under a
    // screen canvas, wholly masked out, made since, or the draw phase left out).
    std::optional<RectF> LastDrawnRect() const;
    // Called by the draw pass for each object of a screen canvas it reaches, with the clip of the
    // masks above it (null when none clips it).
    void RecordDrawn(const RectF* clip);

    // The object's components the layout and draw passes ask for on every node every frame (enabled
    // or not, in component order), found again only when the object's components change.
    struct NodeParts {
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        LayoutGroup* layout = nullptr;
        std::vector<Graphic*> graphics;
    };
    const NodeParts& Parts() const;

  private:
    RectF mRect;
    Affine mLocalToCanvas;
    RectF mDrawnRect;
    uint64_t mDrawnPass = 0;  // the draw pass that recorded mDrawnRect; 0 for none
    mutable NodeParts mParts;
    mutable bool mPartsKnown = false;
    mutable uint32_t mPartsRevision = 0;
};

// Where the last frame's draw pass showed a UI object (RectTransform::LastDrawnRect); none for a
// null, destroyed or non-UI object.
std::optional<RectF> LastDrawnRect(const GameObject* object);

// A new UI object (with a RectTransform) as the last child of parent.
GameObject* CreateUiObject(GameObject* parent, std::string name);

}  // namespace engine
