#pragma once
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The hit shape of a world object for pointer events, in the object's local units (scaled and
// rotated with it).
class Collider2D : public Component {
  public:
    Vector2 offset{0, 0};

    bool ContainsWorldPoint(Vector2 world) const;
    // Draw order of the object: the sorting order of a renderer on the same object, else of the
    // first one below it (a unit's shape on its root, its body drawn by a child), else 0.
    int SortingOrder() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual bool ContainsLocal(Vector2 local) const = 0;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};

  protected:
    bool ContainsLocal(Vector2 p) const override {
        return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
    }
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

  protected:
    bool ContainsLocal(Vector2 p) const override { return p.x * p.x + p.y * p.y <= radius * radius; }
};

}  // namespace engine
