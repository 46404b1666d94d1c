#include "framework/SceneHelper.h"

#include "engine/assets/Asset.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/LoadingCricleComponent.h"
#include "framework/Log.h"
#include "framework/ResettableSlot.h"
#include "framework/ResourceManager.h"
#include "framework/TransitionScene.h"

namespace {

// Scenes are built in code, so their key carries no file extension.
const std::string kSceneRoot = "Assets/Game/Scene/";

SceneHelper::CurSceneListener& Listener() {
    return ResettableSlot<SceneHelper, SceneHelper::CurSceneListener>::Get();
}

void SetCurScene(const std::string& name) {
    if (const SceneHelper::CurSceneListener& listener = Listener()) listener(name);
}

void SpinnerOff() {
    if (LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance())
        spinner->RemoveLoadingCricle();
}

}  // namespace

void SceneHelper::SetCurSceneListener(CurSceneListener listener) {
    Listener() = std::move(listener);
}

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
                                 bool autoHideMask, const std::vector<std::string>& preloadResList,
                                 std::function<void()> completed) {
    if (TransitionScene* mask = TransitionScene::Instance()) mask->ShowMask();
    if (LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance())
        spinner->AddLoadingCricle(kSpinnerDelay);
    mSceneParameters = std::move(parameters);
    SetCurScene("");
    if (preloadResList.empty()) return SwitchScene(sceneName, autoHideMask, std::move(completed));
    // The new scene takes its preloaded assets from the cache, so they are in before it is built; a
    // missing one is logged by the cache and the scene opens without it.
    ResourceManager::PreloadLoadResourceAsync<engine::TextAsset>(
        preloadResList, [sceneName, autoHideMask, completed = std::move(completed)](const auto&) {
            if (SceneHelper* helper = SceneHelper::Instance())
                helper->SwitchScene(sceneName, autoHideMask, completed);
        });
}

void SceneHelper::SwitchScene(const std::string& sceneName, bool autoHideMask,
                              std::function<void()> completed) {
    if (!engine::World::Instance().LoadScene(sceneName)) return Fail(sceneName);
    mLoading = sceneName;
    mAutoHideMask = autoHideMask;
    mCompleted = std::move(completed);
    StartRoutine(WatchSwitch(sceneName));
}

// A switch that went by without the scene arriving failed while the scene was being built.
engine::Routine SceneHelper::WatchSwitch(std::string sceneName) {
    co_await engine::WaitUntil([] { return !engine::World::Instance().IsSceneSwitchPending(); });
    if (mLoading == sceneName) Fail(sceneName);
}

// Nothing arrives after a failed load, so the mask and the touch blocker come down here.
void SceneHelper::Fail(const std::string& sceneName) {
    Log::Error("场景加载失败:" + kSceneRoot + sceneName);
    mLoading.clear();
    mCompleted = nullptr;
    if (TransitionScene* mask = TransitionScene::Instance()) mask->HideMask();
    SpinnerOff();
    SetCurScene(engine::World::Instance().GetActiveScene().GetName());
}

void SceneHelper::OnSceneLoaded(const std::string& sceneName) {
    if (mLoading.empty() || sceneName != mLoading) return;
    mLoading.clear();
    Log::Debug("场景加载成功：" + kSceneRoot + sceneName);
    SpinnerOff();
    SetCurScene(sceneName);
    if (mAutoHideMask)
        if (TransitionScene* mask = TransitionScene::Instance()) mask->DoMaskOut();
    if (auto completed = std::exchange(mCompleted, nullptr)) completed();
}
