#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Where a scripted press of a button would land, as a finger taps what the last frame showed: the
// button with that name anywhere below root ("Sell"), or named by a path of names each found below
// the one before at any depth ("Panel/Sell": a Sell below a Panel); with no root, below every root
// of the active and the kept scene. Of the buttons the name matches, the one the last frame drew is
// aimed at, at the centre of its drawn place (the part inside the masks); when it is still active
// and interactable and the hit test there reaches it, the answer is that point and the button,
// else the reason it cannot be pressed now. A name matching two drawn buttons names no button: the
// reason names both.
struct PressAim {
    std::optional<Vector2> point;
    GameObject* button = nullptr;  // the button aimed at; valid in this frame only
    std::string reason;
};
PressAim AimButton(GameObject* root, const std::string& nameOrPath);

// Queues a real pointer down and up at a canvas point (the click arrives with the next frame's input).
void PressAt(Vector2 point);

// Aims at the button and, when it can be pressed, presses there. Returns nothing on success, else
// the reason it was not pressed.
std::optional<std::string> PressButton(GameObject* root, const std::string& nameOrPath);

}  // namespace engine
