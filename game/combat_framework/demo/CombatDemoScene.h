#pragma once

namespace engine {
class Scene;
}

// The combat framework's demonstration scene, "CombatDemo": two teams of mantises fight round after
// round. The game itself never runs the framework; this scene and its tests do.
class CombatDemoScene {
  public:
    static constexpr const char* kSceneName = "CombatDemo";
    static constexpr float kCameraSize = 10;

    // The framework's components, the demo's AI and the scene.
    static void Register();
    static void Build(engine::Scene& scene);
};
