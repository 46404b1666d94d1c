#pragma once

namespace engine {
class Scene;
}

// The builders of the chapter battle scene and the duel scene, registered under their scene names
// (replacing the empty ones the game registers for them).
class BattleScenes {
  public:
    static void Register();
    // Instantiates the scene template: world, camera, grids, battle screen, the battle configuration
    // and the information layer, so every object exists before any start step.
    static void BuildBattleScene(engine::Scene& scene);
    // The duel stage: world, camera, markers, branches, the duel screen and the information layer.
    static void BuildPkScene(engine::Scene& scene);

  private:
    static void InstantiateStage(const char* stageTemplate);
};
