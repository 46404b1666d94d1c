#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class JoystickController;

// An arrow inside a joystick that points where the stick points and hides when it is let go.
class DirectionArrow : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;
    // Turns to the direction's angle from +x in degrees; nothing for a zero vector.
    void Point(engine::Vector2 direction);

    engine::Handle<JoystickController> joystick;

  private:
    int mUpListener = 0;
    int mValueListener = 0;
};
