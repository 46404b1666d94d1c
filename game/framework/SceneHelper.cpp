#include "framework/SceneHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "model/RunningManager.h"

namespace {
// Scenes are built in code, so their key carries no file extension.
const std::string kSceneRoot = "Assets/Game/Scene/";
}  // namespace

void SceneHelper::Awake() {
    SceneSingleton::Awake();
    mListener = engine::World::Instance().AddSceneLoadedListener(
        [this](engine::Scene& scene) { OnSceneLoaded(scene.GetName()); });
}

void SceneHelper::OnDestroy() {
    engine::World::Instance().RemoveSceneLoadedListener(mListener);
    SceneSingleton::OnDestroy();
}

void SceneHelper::LoadSceneAsync(const std::string& sceneName, std::optional<Parameters> parameters,
                                 bool /*autoHideMask*/, const std::vector<std::string>& /*preloadResList*/,
                                 std::function<void()> completed) {
    mSceneParameters = std::move(parameters);
    if (RunningManager* running = RunningManager::Instance()) running->CurScene = "";
    if (!engine::World::Instance().LoadScene(sceneName)) {
        engine::Log::Error("场景加载失败:" + kSceneRoot + sceneName);
        return;
    }
    mLoading = sceneName;
    mCompleted = std::move(completed);
}

void SceneHelper::OnSceneLoaded(const std::string& sceneName) {
    if (mLoading.empty() || sceneName != mLoading) return;
    mLoading.clear();
    engine::Log::Info("场景加载成功：" + kSceneRoot + sceneName);
    if (RunningManager* running = RunningManager::Instance()) running->CurScene = sceneName;
    if (auto completed = std::exchange(mCompleted, nullptr)) completed();
}
