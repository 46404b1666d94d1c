#pragma once

// Registers the main screen's shared cells, prompts and popups with the template registry, and the
// bottom bar as a part of the main scene.
class MainScreensRegistration {
  public:
    static constexpr const char* kDownWeightTemplate = "UI/Main/DownWeight.prefab";

    static void Register();
};
