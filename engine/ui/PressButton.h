#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Where a scripted press of a button would land: the button with that name anywhere below root
// ("Sell"), or named by a path of names each found below the one before at any depth ("Panel/Sell":
// a Sell below a Panel); with no root, below every root of the active and the kept scene. When the
// button is active, interactable and the hit test at its centre reaches it, the answer is that
// centre, else the reason it cannot be pressed now.
struct PressAim {
    std::optional<Vector2> centre;
    std::string reason;
};
PressAim AimButton(GameObject* root, const std::string& nameOrPath);

// Queues a real pointer down and up at a canvas point (the click arrives with the next frame's input).
void PressAt(Vector2 point);

// Aims at the button and, when it can be pressed, presses its centre. Returns nothing on success,
// else the reason it was not pressed.
std::optional<std::string> PressButton(GameObject* root, const std::string& nameOrPath);

}  // namespace engine
