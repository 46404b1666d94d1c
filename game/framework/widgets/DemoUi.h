#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Building blocks of the gallery scenes: a placed rectangle and a centred label.
class DemoUi {
  public:
    // A child rectangle of the size at the position (from the parent's centre).
    static engine::GameObject* Box(engine::GameObject* parent, const std::string& name,
                                   engine::Vector2 position, engine::Vector2 size);
    // A centred text that takes no touches.
    static engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, const std::string& text, float fontSize = 30);
};
