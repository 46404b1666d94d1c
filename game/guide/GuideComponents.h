#pragma once
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The guide's part of the main screen: its component classes for templates, the guide root that
// every scene carries, and the main scene's step list.
class GuideComponents {
  public:
    static constexpr const char* kGuideRoot = "UI/Guide/GuideRoot.prefab";
    static constexpr const char* kMainSceneGuide = "UI/Guide/MainSceneGuide.prefab";

    // Registers the classes and the main scene's build.
    static void Register();
    // The guide root under parent, drawn just above its child named `above` when there is one
    // (otherwise on top); null when the template could not be read.
    static engine::GameObject* InstantiateRoot(engine::GameObject* parent, const std::string& above = {});
    static void BuildMainScene(engine::Scene& scene);
};
