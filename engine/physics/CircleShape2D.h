#pragma once
#include "engine/physics/ContactGeometry.h"
#include "engine/physics/ContactShape.h"

namespace engine {

// A disc in the x–y plane; the radius scales with the object's larger x–y scale.
class CircleShape2D : public ContactShape {
  public:
    float radius = 0.5f;

    Form GetForm() const override { return Form::Circle; }
    Vector2 ClosestPoint2D(Vector2 position) const override;
    contact_geometry::Disc WorldDisc() const;
};

}  // namespace engine
