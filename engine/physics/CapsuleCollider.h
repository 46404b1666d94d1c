#pragma once
#include "engine/physics/ContactGeometry.h"
#include "engine/physics/ContactShape.h"

namespace engine {

// An upright capsule on a unit's object. Two capsules touch as spheres of their radii in 3D; with a
// 2D shape the capsule is a circle of its radius in the x–y plane. The radius scales with the
// object's larger x–y scale.
class CapsuleCollider : public ContactShape {
  public:
    float radius = 0.5f;

    Form GetForm() const override { return Form::Capsule; }
    Vector3 ClosestPoint(Vector3 position) const override;
    Vector2 ClosestPoint2D(Vector2 position) const override;
    contact_geometry::Sphere WorldSphere() const;
    contact_geometry::Disc WorldDisc() const;
};

}  // namespace engine
