#pragma once

// Registers the guide's components with the templates.
class GuideComponents {
  public:
    static constexpr const char* kGuideRoot = "UI/Guide/GuideRoot.prefab";
    static constexpr const char* kMainSceneGuide = "UI/Guide/MainSceneGuide.prefab";

    static void Register();
};
