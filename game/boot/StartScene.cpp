#include "boot/StartScene.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/ABTestManager.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/LoadingComponent.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/ReflashDataManager.h"
#include "framework/ResourceManager.h"
#include "framework/SceneHelper.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "services/NetConfigManager.h"
#include "services/PlatformHelper.h"
#include "services/SDKManager.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr float kStepPause = 0.01f;

bool IsDemoScene(const std::string& name) {
    return name.find("Demo") != std::string::npos || name.find("demo") != std::string::npos;
}

// Waits for a started routine, always into a later frame, even when it has already ended.
engine::WaitUntil Finished(engine::RoutineHandle routine) {
    return engine::WaitUntil([routine] { return routine.IsDone(); });
}

void Report(DataGameInitSetp step) {
    DataAnalyticsManager::OnGameInit(static_cast<int>(step));
}

void SetBar(float progress) {
    LoadingComponent::Instance()->SetProgress(progress);
}

// The desktop's language setting stands for the device's system language.
std::string SystemLanguageName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        if (locale.rfind("zh_TW", 0) == 0 || locale.rfind("zh_HK", 0) == 0) return "ChineseTraditional";
        if (locale.rfind("zh", 0) == 0) return "ChineseSimplified";
        if (locale.rfind("en", 0) == 0) return "English";
        return "Unknown";
    }
    return "Unknown";
}

const char* LanguageName(Vorn::Settings::LANGUAGE language) {
    switch (language) {
        case Vorn::Settings::LANGUAGE::Default:
            return "Default";
        case Vorn::Settings::LANGUAGE::CN:
            return "CN";
        case Vorn::Settings::LANGUAGE::TW:
            return "TW";
        case Vorn::Settings::LANGUAGE::EN:
            return "EN";
    }
    return "CN";
}

Vorn::Settings::LANGUAGE LanguageFromStoredName(const std::string& name) {
    if (name == "TW") return Vorn::Settings::LANGUAGE::TW;
    if (name == "EN") return Vorn::Settings::LANGUAGE::EN;
    return Vorn::Settings::LANGUAGE::CN;
}

Vorn::Settings::LANGUAGE LanguageOfSystem(const std::string& systemName) {
    if (systemName == "ChineseTraditional") return Vorn::Settings::LANGUAGE::TW;
    if (systemName == "English") return Vorn::Settings::LANGUAGE::EN;
    return Vorn::Settings::LANGUAGE::CN;
}

}  // namespace

void StartScene::Initialize() {
    const std::string first = engine::World::Instance().GetActiveScene().GetName();
    if (first == Constant::StartScene || IsDemoScene(first)) return;
    engine::World::Instance().LoadFirstScene(Constant::StartScene);
}

void StartScene::Start() {
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
    LoadingComponent::Instance()->Show(false);
    StartRoutine(StartInit());
}

// The design tables are text assets of the resources folder, in the player's A/B group folder.
void StartScene::LoadStaticData() {
    StaticDataInterface::SetTextSource(
        [](const std::string& path) { return ResourceManager::Instance()->LoadResourceEditText(path); });
    StaticDataInterface::SetFolderSource([] { return ABTestManager::Instance().GetStaticDataPath(); });
    StaticDataInterface::Init();
}

engine::Routine StartScene::StartInit() {
    SetBar(0.03f);
    co_await engine::WaitSeconds(kStepPause);

    GameSettings::Instance().Init();
    SDKManager* sdk = SDKManager::Instance();
    const engine::RoutineHandle sdkStart = sdk->Init();
    co_await Finished(sdkStart);

    Report(DataGameInitSetp::Open);
    LoadingComponent::Instance()->Init();
    co_await engine::WaitSeconds(kStepPause);

    SetBar(0.06f);
    Report(DataGameInitSetp::InitTime);
    SetBar(0.1f);
    NetConfigManager::Instance()->Init();
    Report(DataGameInitSetp::LoadRes);
    const engine::RoutineHandle preload = StartRoutine(PreloadRes());
    co_await Finished(preload);

    LoadStaticData();
    Report(DataGameInitSetp::LoadData);
    SetBar(1.0f);
    co_await engine::NextFrame();

    Report(DataGameInitSetp::LoadSaveData);
    ReflashDataManager::Instance()->Init();
    RunningManager::Instance()->InitStaticData();
    UserModel::Instance().Init();
    RunningManager::Instance()->Init();
    LoadingComponent::Instance()->LoadFinish([self = engine::Handle<StartScene>(this)] {
        if (self) self->EntryGame();
    });
    PlatformHelper::OnAfterGameInited();
}

engine::Routine StartScene::PreloadRes() {
    std::vector<std::string> labels{"preload"};
    ResourceManager* resources = ResourceManager::Instance();
    const engine::RoutineHandle load = resources->StartRoutine(resources->LoadResourcesByLabels(
        std::move(labels), [](float p) { SetBar(0.1f + 0.9f * p); }, nullptr));
    co_await Finished(load);
    engine::Log::Info("资源加载完成");
}

void StartScene::EntryGame() {
    Report(DataGameInitSetp::EnterMain);
    LoadingComponent::Instance()->Hide();
    SceneHelper::Instance()->LoadSceneAsync(Constant::MainScene, std::nullopt, true, {}, nullptr);
}

void StartScene::CheckLanguage() {
    const std::string system = SystemLanguageName();
    engine::Log::Info("当前设备语言： " + system);
    if (GameSettings::Instance().Language != Vorn::Settings::LANGUAGE::Default) {
        Constant::VersionLanguage = GameSettings::Instance().Language;
        return;
    }
    const std::string stored = LoadStoredLanguage();
    Constant::VersionLanguage = stored.empty() ? LanguageOfSystem(system) : LanguageFromStoredName(stored);
    StoreLanguage(LanguageName(Constant::VersionLanguage));
}

// The language choice is kept in the preference store under KEY_VERSION_LANGUARE.
std::string StartScene::LoadStoredLanguage() {
    return PlayerPrefsEx::GetString(Constant::KEY_VERSION_LANGUARE);
}

void StartScene::StoreLanguage(const std::string& name) {
    PlayerPrefsEx::SetString(Constant::KEY_VERSION_LANGUARE, name);
}
