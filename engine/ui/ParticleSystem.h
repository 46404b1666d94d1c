#pragma once
#include "engine/core/Component.h"

namespace engine {

// A particle effect's settings. It emits and draws nothing yet; effects look the way their sprites
// and animations make them. Code finds it among an object's children and sets its emission.
class ParticleSystem : public Component {
  public:
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;     // particles per second
        float rateOverDistance = 0;  // particles per world unit moved
    };
    Emission emission;
};

}  // namespace engine
