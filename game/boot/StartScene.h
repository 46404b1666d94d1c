#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/CustomBehaviour.h"

// The boot component of the start scene: brings up settings, SDK, analytics, server configuration,
// assets, tables, daily store and player model in a fixed order, then offers the enter button.
class StartScene : public CustomBehaviour {
  public:
    // Load-time hook: sends any first scene but a demonstration scene to the start scene.
    static void Initialize();
    // Loads the design tables from the resources folder of the player's A/B group; answers why
    // they cannot be used (the file, line and column of a data error), none when loaded.
    static std::optional<std::string> LoadStaticData();
    // The start stopped with its reason on screen (a broken table, no readable save, a data folder
    // that cannot be written); the program then ends with a failure status.
    static bool HasFailed() { return Failed(); }
    // What went wrong building the interface root (the loading screen, the pop-up, the overlays): a
    // shipped template that does not bind stops the start like a broken table.
    static void NoteUiErrors(std::vector<std::string> errors);

    void Start() override;

    // The start sequence; each step runs in a later frame than the one before. A step that throws
    // ends it, and the start stops with the reason.
    engine::Routine StartInit();
    // Preloads every asset labelled "preload", moving the bar from 0.1 to 1.
    engine::Routine PreloadRes();
    // The enter button's action.
    void EntryGame();
    // Chooses the build language from the settings, the stored choice or the device language.
    void CheckLanguage();

  private:
    engine::Routine RunStart();
    static bool& Failed();
    static std::vector<std::string>& UiErrors();
    void Stop(const std::string& reason);
    static std::string LoadStoredLanguage();
    static void StoreLanguage(const std::string& name);
};
