#pragma once
#include <optional>
#include <string>

namespace engine {

class GameObject;

// A scripted press for tests and test aids: finds the button at a path below root ("Panel/Sell") or
// with that name anywhere below it ("Sell"); with no root, below every root of the active and the
// kept scene. When the button is active, interactable and the hit test at its centre reaches it,
// queues a real pointer down and up there (the click arrives with the next frame's input). Returns
// nothing on success, else the reason it was not pressed.
std::optional<std::string> PressButton(GameObject* root, const std::string& nameOrPath);

}  // namespace engine
