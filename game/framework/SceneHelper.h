#pragma once
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/SceneSingleton.h"

// Switches scenes. Does not yet show the transition mask or the busy spinner, nor preload the list.
class SceneHelper : public SceneSingleton<SceneHelper> {
  public:
    using Parameters = std::map<std::string, std::any>;

    void Awake() override;
    void OnDestroy() override;

    void LoadSceneAsync(const std::string& sceneName, std::optional<Parameters> parameters, bool autoHideMask,
                        const std::vector<std::string>& preloadResList, std::function<void()> completed);

    std::optional<Parameters> mSceneParameters = Parameters{};

  private:
    void OnSceneLoaded(const std::string& sceneName);

    int mListener = 0;
    std::string mLoading;  // the scene being switched to, empty when none
    std::function<void()> mCompleted;
};
