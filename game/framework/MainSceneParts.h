#pragma once
#include <functional>
#include <string>

namespace engine {
class Scene;
}

// The main scene's registration hook: each subsystem registers the part it adds to "MainScene"
// (the bottom bar, the farm, ...) from its own folder, and the scene's builder calls the parts in
// registration order after the start group's template.
class MainSceneParts {
  public:
    using Builder = std::function<void(engine::Scene&)>;

    // A part registered again under its name keeps its place and takes the new builder.
    static void Register(const std::string& name, Builder builder);
    static void BuildAll(engine::Scene& scene);
};
