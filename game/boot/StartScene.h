#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "framework/CustomBehaviour.h"

// The boot component of the start scene: brings up settings, SDK, analytics, server configuration,
// assets, tables, daily store and player model in a fixed order, then offers the enter button.
class StartScene : public CustomBehaviour {
  public:
    // Load-time hook: sends any first scene but a demonstration scene to the start scene.
    static void Initialize();
    // Loads the design tables from the resources folder of the player's A/B group.
    static void LoadStaticData();

    void Start() override;

    // The start sequence; each step runs in a later frame than the one before.
    engine::Routine StartInit();
    // Preloads every asset labelled "preload", moving the bar from 0.1 to 1.
    engine::Routine PreloadRes();
    // The enter button's action.
    void EntryGame();
    // Chooses the build language from the settings, the stored choice or the device language.
    void CheckLanguage();

  private:
    static std::string LoadStoredLanguage();
    static void StoreLanguage(const std::string& name);
};
