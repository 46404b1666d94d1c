/*
 * Runs the start sequence from the loading screen to the main scene. Start refuses to begin with a
 * broken interface; otherwise RunStart runs StartInit as a routine of its own, which sets up
 * services, preloads resources, loads the tables, checks that saving works and loads the player
 * model, in that order. Errors end in Stop, either directly or as an exception that RunStart takes
 * from the routine's handle. Once loading is finished, the loading screen's callback calls
 * EntryGame. CheckLanguage picks the language from the settings, the stored choice or the system.
 */
#include "boot/StartScene.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "boot/StartChecks.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "framework/ABTestManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/LoadingComponent.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/PopComponent.h"
#include "framework/ReflashDataManager.h"
#include "framework/ResettableSlot.h"
#include "framework/ResourceManager.h"
#include "framework/SceneHelper.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "services/NetConfigManager.h"
#include "services/PlatformHelper.h"
#include "services/SDKManager.h"
#include "tables/StaticDataInterface.h"
#include "tables/TableDataError.h"

namespace {

constexpr float kStepPause = 0.01f;
constexpr const char* kTablesBroken = "数据表有错误，游戏无法继续：\n";
const std::string kUiBroken = "界面模板有错误，游戏无法继续：\n";

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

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

// Needs a loading screen; Start does not begin the sequence without one.
void SetBar(float progress) {
    LoadingComponent::Instance()->SetProgress(progress);
}

// The desktop's language setting stands for the device's system language.
std::string SystemLanguageName() {
    // The first variable that is set and not empty decides, even when its language is not
    // recognised: LANGUAGE=fr gives "Unknown" although LANG may be zh_CN. The Traditional locales
    // are tested before the plain "zh" prefix, which would match them too, so zh_TW.UTF-8 gives
    // "ChineseTraditional".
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

// Anything but "TW" and "EN" falls back to CN, including "Default" and misspelt names.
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

// Ends the awaiting routine with what the awaited one threw, so the start stops on it.
void PassOnFailure(const engine::RoutineHandle& routine) {
    // Waiting only asks whether the routine is done; its exception stays in the handle until it is
    // fetched here. Without this call after a wait, the sequence would carry on past a failed
    // step.
    if (const std::exception_ptr failure = routine.Failure()) std::rethrow_exception(failure);
}

// What the player is told when a step of the start threw.
std::string FailureReason(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the type behind the exception_ptr, which must not be null.
        // Handlers are tried from top to bottom, so the specific types have to stay above
        // std::exception.
        std::rethrow_exception(failure);
    } catch (const SaveDataLoadError& e) {
        return StartChecks::DamagedStoreNote() + "存档与备份存档都无法读取，游戏无法继续：\n" + e.what();
    } catch (const TableDataError& e) {
        return std::string(kTablesBroken) + e.what();
    } catch (const std::exception& e) {
        return std::string("启动出错，游戏无法继续：\n") + e.what();
    } catch (...) {
        return "启动出错，游戏无法继续。";
    }
}

}  // namespace

void StartScene::Initialize() {
    const std::string first = engine::World::Instance().GetActiveScene().GetName();
    if (first == Constant::StartScene || IsDemoScene(first)) return;
    engine::World::Instance().LoadFirstScene(Constant::StartScene);
}

void StartScene::Start() {
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
    LoadingComponent* loading = LoadingComponent::Instance();
    if (loading) loading->Show(false);
    // A copy, so the line added below for a missing loading screen does not end up in the stored
    // errors.
    std::vector<std::string> problems = UiErrors();
    if (!loading) problems.push_back(std::string(GameScenes::kUiRoot) + ": no loading screen");
    if (!problems.empty()) return Stop(kUiBroken + Joined(problems));
    StartRoutine(RunStart());
}

void StartScene::NoteUiErrors(std::vector<std::string> errors) {
    UiErrors() = std::move(errors);
}

std::vector<std::string>& StartScene::UiErrors() {
    // The slot is chosen by the two types alone, so another vector of strings under StartScene
    // would share this storage; Failed has a slot of its own because its type is bool.
    return ResettableSlot<StartScene, std::vector<std::string>>::Get();
}

// Whatever a step throws stops the start with its reason on screen.
engine::Routine StartScene::RunStart() {
    // Running StartInit under its own handle lets its exception be picked up after it ends and
    // turned into a reason for the player.
    const engine::RoutineHandle sequence = StartRoutine(StartInit());
    co_await Finished(sequence);
    if (const std::exception_ptr failure = sequence.Failure()) Stop(FailureReason(failure));
}

// The design tables are text assets of the resources folder, in the player's A/B group folder.
// Returns why they cannot be used (the file, line and column of a data error); none when loaded.
std::optional<std::string> StartScene::LoadStaticData() {
    StaticDataInterface::SetTextSource(
        [](const std::string& path) { return ResourceManager::Instance()->LoadResourceEditText(path); });
    StaticDataInterface::SetFolderSource([] { return ABTestManager::Instance().GetStaticDataPath(); });
    try {
        // Init comes after both sources are set, as they supply the text and the folder. A
        // std::exception becomes the returned text, so callers must check the result; other thrown
        // types pass through.
        StaticDataInterface::Init();
    } catch (const std::exception& e) {
        return std::string(kTablesBroken) + e.what();
    }
    return std::nullopt;
}

engine::Routine StartScene::StartInit() {
    SetBar(0.03f);
    co_await engine::WaitSeconds(kStepPause);

    GameSettings::Instance().Init();
    SDKManager* sdk = SDKManager::Instance();
    const engine::RoutineHandle sdkStart = sdk->Init();
    co_await Finished(sdkStart);
    PassOnFailure(sdkStart);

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
    PassOnFailure(preload);

    const std::optional<std::string> tablesError = LoadStaticData();
    if (tablesError) {
        // Stop shows the reason and returns, so the co_return is needed to keep the sequence from
        // going on to the save data.
        Stop(*tablesError);
        co_return;
    }
    Report(DataGameInitSetp::LoadData);
    SetBar(1.0f);
    co_await engine::NextFrame();

    Report(DataGameInitSetp::LoadSaveData);
    const std::optional<std::string> saveError = StartChecks::CannotSave();
    if (saveError) {
        Stop(*saveError);
        co_return;
    }
    ReflashDataManager::Instance()->Init();
    RunningManager::Instance()->InitStaticData();
    UserModel::Instance().Init();
    RunningManager::Instance()->Init();
    // If this component is gone when the callback runs, the handle tests false and EntryGame is
    // not called.
    LoadingComponent::Instance()->LoadFinish([self = engine::Handle<StartScene>(this)] {
        if (self) self->EntryGame();
    });
    // Asked only after UserModel::Init, because the text depends on whether the save came from the
    // backup.
    const std::string recovery = StartChecks::RecoveryMessage();
    if (!recovery.empty()) DialogManager::Instance()->AddPopDialog(recovery);
    PlatformHelper::OnAfterGameInited();
}

bool& StartScene::Failed() {
    return ResettableSlot<StartScene, bool>::Get();
}

// The start cannot go on: the reason on screen with one button that quits, no enter button, and
// neither copy of the save is written again in this run. Without a pop-up to show it on, the reason
// is only logged and the program quits at once.
void StartScene::Stop(const std::string& reason) {
    Failed() = true;
    // Protection comes before the pop-up, because the program keeps running while the message is
    // open.
    PlayerPrefsEx::ProtectSaves();
    engine::Log::Error("启动失败：" + reason);
    PopComponent* pop = PopComponent::GetInstance();
    if (!pop) return engine::Platform::Current().RequestQuit();
    pop->AddPopDialog(
        reason, [] { engine::Platform::Current().RequestQuit(); }, nullptr);
}

engine::Routine StartScene::PreloadRes() {
    std::vector<std::string> labels{"preload"};
    ResourceManager* resources = ResourceManager::Instance();
    // The load runs as a routine of ResourceManager while this one waits for it. Preloading moves
    // the bar on from 0.1: a p of 0.5 gives 0.1 + 0.45 = 0.55, and a p of 1 fills it.
    const engine::RoutineHandle load = resources->StartRoutine(resources->LoadResourcesByLabels(
        std::move(labels), [](float p) { SetBar(0.1f + 0.9f * p); }, nullptr));
    co_await Finished(load);
    PassOnFailure(load);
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
    // A language fixed in the settings wins and is not stored, so the earlier stored choice counts
    // again once the setting is back to Default.
    if (GameSettings::Instance().Language != Vorn::Settings::LANGUAGE::Default) {
        Constant::VersionLanguage = GameSettings::Instance().Language;
        return;
    }
    const std::string stored = LoadStoredLanguage();
    // The system language counts only while nothing is stored. If the system gives
    // "ChineseTraditional" and the store is empty, the result is TW and "TW" is stored; a later
    // run on an English system reads "TW" back and stays with it.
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
