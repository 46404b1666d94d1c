#pragma once
#include <string>

namespace engine {
class Scene;
}

// The game's scenes: the start scene with the long-lived managers, and the main, battle and duel
// scenes (still empty).
class GameScenes {
  public:
    static void Register();
    // Registers the scenes and loads the first one (the start scene when empty), then runs the
    // load-time hook. False when no scene has that name.
    static bool Launch(const std::string& firstScene);
    static void BuildStartScene(engine::Scene& scene);
};
