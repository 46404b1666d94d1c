#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A shape of the contact layer. The contact pass after each fixed step (ContactSystem) pairs the
// live shapes and calls the contact hooks (IContactHandler) of both objects when a pair starts or
// stops touching. These shapes are apart from Collider2D, which is only the pointer hit shape.
class ContactShape : public Component {
  public:
    // A trigger reports trigger enter and exit; a pair of two solid shapes reports collision enter.
    // Two triggers never touch each other.
    bool isTrigger = false;

    enum class Form { Capsule, Circle, Box };
    // A pair of two capsules is a 3D contact, any other pair a 2D one.
    virtual Form GetForm() const = 0;
    // The point of this shape closest to a position (the position itself when it lies inside). For a
    // 2D shape: in its plane, at its depth.
    virtual Vector3 ClosestPoint(Vector3 position) const;
    // The same in the x–y plane.
    virtual Vector2 ClosestPoint2D(Vector2 position) const = 0;

    // Stable for the shape's life; orders the pairs of a pass.
    uint64_t Serial() const { return mSerial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The larger of the object's x and y scale, which round shapes scale their radius by.
    float PlaneScale() const;

  private:
    uint64_t mSerial = 0;
};

}  // namespace engine
