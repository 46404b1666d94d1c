#pragma once

namespace engine {
class Scene;
}

// The chapter battle scene's builder, registered under its scene name (replacing the empty one the
// game registers for it).
class BattleScenes {
  public:
    static void Register();
    // Instantiates the scene template: world, camera, grids, battle screen, the battle configuration
    // and the information layer, so every object exists before any start step.
    static void BuildBattleScene(engine::Scene& scene);
};
