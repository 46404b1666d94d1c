#pragma once
#include "engine/physics/ContactGeometry.h"
#include "engine/physics/ContactShape.h"

namespace engine {

// A rectangle in the x–y plane, centred on its object and turned and scaled with it.
class BoxShape2D : public ContactShape {
  public:
    Vector2 size{1, 1};

    Form GetForm() const override { return Form::Box; }
    Vector2 ClosestPoint2D(Vector2 position) const override;
    contact_geometry::Box WorldBox() const;
};

}  // namespace engine
