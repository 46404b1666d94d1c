#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Vorn::Combat {

// A read-out over a unit on a world-space canvas: it rises for a moment on engine frame time and goes.
class CombatDemoFloatingText : public engine::Component {
  public:
    static constexpr float kLife = 0.9f;
    static constexpr float kRise = 0.8f;  // world units a second

    static CombatDemoFloatingText* Show(engine::GameObject* parent, engine::Vector3 at,
                                        const std::string& text, engine::Color colour, float fontSize);
    void Update() override;

  private:
    float mAge = 0;
};

}  // namespace Vorn::Combat
