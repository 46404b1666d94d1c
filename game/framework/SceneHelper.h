#pragma once
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/SceneSingleton.h"

// Switches scenes behind the transition mask, with the busy spinner pending, and hands the new
// scene a parameters dictionary; the assets of the preload list are in the cache before the switch. A switch
// whose scene cannot be loaded uncovers the screen again and stays in the current scene.
class SceneHelper : public SceneSingleton<SceneHelper> {
  public:
    using Parameters = std::map<std::string, std::any>;
    // Told the name of the scene that is up, empty while a switch runs; the game clock keeps it.
    using CurSceneListener = std::function<void(const std::string&)>;
    static constexpr float kSpinnerDelay = 2.0f;

    static void SetCurSceneListener(CurSceneListener listener);

    void Awake() override;
    void OnDestroy() override;

    void LoadSceneAsync(const std::string& sceneName, std::optional<Parameters> parameters, bool autoHideMask,
                        const std::vector<std::string>& preloadResList, std::function<void()> completed);
    void SetParameter(std::optional<Parameters> parameters) { mSceneParameters = std::move(parameters); }
    const std::optional<Parameters>& GetParameter() const { return mSceneParameters; }

    std::optional<Parameters> mSceneParameters = Parameters{};

  private:
    void SwitchScene(const std::string& sceneName, bool autoHideMask, std::function<void()> completed);
    void OnSceneLoaded(const std::string& sceneName);
    engine::Routine WatchSwitch(std::string sceneName);
    void Fail(const std::string& sceneName);

    int mListener = 0;
    std::string mLoading;  // the scene being switched to, empty when none
    bool mAutoHideMask = false;
    std::function<void()> mCompleted;
};
