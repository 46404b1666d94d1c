/*
 * Loads the game's settings from JSON once, holds them for the whole program and applies them at
 * start-up. Instance calls Load on first use, which tries two resource names in turn and falls
 * back to the field defaults. Enums pass through name tables, so an unknown name rejects its whole
 * file rather than a single field. Init then pushes the values into the engine, logging and the
 * A/B group, and on test builds runs CheckGM, which may wipe the saved preferences.
 */
#include "framework/GameSettings.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "framework/ABTestManager.h"
#include "framework/AssetFolder.h"
#include "framework/DialogManager.h"
#include "framework/PlayerPrefsEx.h"

namespace {

// Enums are written by name; a name that is not one of them makes the settings file unreadable.
template <typename E, size_t N>
void ReadEnum(const nlohmann::json& j, E& out, const std::pair<E, const char*> (&names)[N]) {
    // A value that is not a string throws here, so a number in place of an enum name is rejected
    // just like an unknown name.
    const auto& name = j.get_ref<const nlohmann::json::string_t&>();
    for (const auto& [value, text] : names)
        if (name == text) {
            out = value;
            return;
        }
    throw std::invalid_argument("unknown setting value \"" + name + "\"");
}
template <typename E, size_t N>
void WriteEnum(nlohmann::json& j, E value, const std::pair<E, const char*> (&names)[N]) {
    // A value missing from the table leaves j untouched.
    for (const auto& [v, text] : names)
        if (v == value) j = text;
}

// Defines the conversion pair that the JSON library finds by argument-dependent lookup, so it has
// to be expanded in the namespace of the enum itself. The leading :: reaches the shared helpers
// from inside a nested namespace.
#define SETTINGS_ENUM_JSON(Enum, Names)                                        \
    [[maybe_unused]] static void from_json(const nlohmann::json& j, Enum& e) { \
        ::ReadEnum(j, e, Names);                                               \
    }                                                                          \
    [[maybe_unused]] static void to_json(nlohmann::json& j, Enum e) {          \
        ::WriteEnum(j, e, Names);                                              \
    }

}  // namespace

namespace Vorn::Settings {
namespace {
using enum AD_SHOW_TYPE;
// These tables are the file format: a changed string makes existing settings files that use the
// old one unreadable, and a new enumerator needs an entry before it can be read or written.
const std::pair<AD_SHOW_TYPE, const char*> kAdShowTypes[] = {
    {Pass, "Pass"}, {Simulation, "Simulation"}, {Real, "Real"}, {Close, "Close"}};
const std::pair<RES_LOAD_MODE, const char*> kResLoadModes[] = {{RES_LOAD_MODE::Resources, "Resources"},
                                                               {RES_LOAD_MODE::Catalogue, "Catalogue"}};
const std::pair<LANGUAGE, const char*> kLanguages[] = {
    {LANGUAGE::Default, "Default"}, {LANGUAGE::CN, "CN"}, {LANGUAGE::TW, "TW"}, {LANGUAGE::EN, "EN"}};
const std::pair<SaveDataKey, const char*> kSaveDataKeys[] = {
    {SaveDataKey::Default, "Default"}, {SaveDataKey::Key_1, "Key_1"}, {SaveDataKey::Key_2, "Key_2"},
    {SaveDataKey::Key_3, "Key_3"},     {SaveDataKey::Key_4, "Key_4"}, {SaveDataKey::Key_5, "Key_5"},
    {SaveDataKey::Key_6, "Key_6"},     {SaveDataKey::Key_7, "Key_7"}, {SaveDataKey::Key_8, "Key_8"},
    {SaveDataKey::Key_9, "Key_9"}};
const std::pair<TextureSize, const char*> kTextureSizes[] = {{TextureSize::_256, "_256"},
                                                             {TextureSize::_512, "_512"},
                                                             {TextureSize::_1024, "_1024"},
                                                             {TextureSize::_2048, "_2048"}};
}  // namespace
// Expanded here because these enums belong to this namespace; FolderFormat's own conversion relies
// on the one for TextureSize.
SETTINGS_ENUM_JSON(AD_SHOW_TYPE, kAdShowTypes)
SETTINGS_ENUM_JSON(RES_LOAD_MODE, kResLoadModes)
SETTINGS_ENUM_JSON(LANGUAGE, kLanguages)
SETTINGS_ENUM_JSON(SaveDataKey, kSaveDataKeys)
SETTINGS_ENUM_JSON(TextureSize, kTextureSizes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FolderFormat, folder, maxSize)
}  // namespace Vorn::Settings

namespace {
const std::pair<LogType, const char*> kLogTypes[] = {{LogType::Error, "Error"},
                                                     {LogType::Assert, "Assert"},
                                                     {LogType::Warning, "Warning"},
                                                     {LogType::Log, "Log"},
                                                     {LogType::Exception, "Exception"}};
const std::pair<ABTestGroup, const char*> kGroups[] = {
    {ABTestGroup::Default, "Default"}, {ABTestGroup::Test_1, "Test_1"}, {ABTestGroup::Test_2, "Test_2"},
    {ABTestGroup::Test_3, "Test_3"},   {ABTestGroup::Test_4, "Test_4"}, {ABTestGroup::Test_5, "Test_5"}};
}  // namespace
// These two enums live in the global namespace, so their conversions are expanded outside
// Vorn::Settings.
SETTINGS_ENUM_JSON(LogType, kLogTypes)
SETTINGS_ENUM_JSON(ABTestGroup, kGroups)
#undef SETTINGS_ENUM_JSON

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    GameSettings, LOG_ENALE, LOG_TYPE, DEBUGGER_ENALE, GAME_GUIDE_OFF, SHOW_FPS, SHOW_PERSONALPRIVACY,
    Language, GM_TOOL_ENBALE, GM_TOOL_CLEAR_TIME, AdShowType, AdId_Android, AdId_IOS, NetEnable, HttpUrl,
    QQEnable, QQNum, QQKey_Android, DefaultABTestGroup, ABTestEnable, LotteryEnable, LotteryStartTime,
    LotteryEndTime, ResLoadMode, SYNC_LOAD_RES, TIMEZONE_OFFSET_HOUR, NTP_CHECK_ENABLE, GAME_FRAME,
    SIMULATION_NOTCH, TestSaveDataKey, TestTimeOff, CustomAdId, QQKey_iOS, mPreloadFileList,
    mPreloadFolderList, mAutoCreateSpriteAltasFolderList, mTextureFormat, mFolderFormatList,
    ASSET_DATA_BASE_DISABLE, RES_LOAD_DELAY, mWholeAddFolderList, mSubAddFolderList,
    mMoveToResourcesFolderList)

namespace {

constexpr int64_t kMsPerHour = 3600000;

// The settings file of that name among the built-in resources; none (logged when present but
// unreadable) otherwise.
std::optional<GameSettings> ReadSettingsAsset(const std::string& name) {
    auto& catalogue = engine::AssetCatalogue::Instance();
    // The catalogue must be open before the key lookup below.
    catalogue.EnsureOpen(AssetFolder::Root());
    auto key = catalogue.ResourceKey(name);
    if (!key) return std::nullopt;
    auto text = catalogue.ReadText(*key);
    try {
        // Thrown inside the try so that a failed read, malformed JSON and a bad enum name all end
        // in the same log entry and an empty result.
        if (!text) throw std::runtime_error("cannot be read");
        GameSettings settings;
        nlohmann::json::parse(*text).get_to(settings);
        return settings;
    } catch (const std::exception& e) {
        engine::Log::Error("游戏设置文件无法读取：" + *key + "，" + e.what());
        return std::nullopt;
    }
}

// Translates the configured type into the threshold passed to the log filter. Error and Assert
// share one level, as the log has no separate one for assertions here.
engine::Log::Level LeastSevereLevel(LogType type) {
    switch (type) {
        case LogType::Log:
            return engine::Log::Level::Info;
        case LogType::Warning:
            return engine::Log::Level::Warning;
        case LogType::Error:
        case LogType::Assert:
            return engine::Log::Level::Error;
        case LogType::Exception:
            return engine::Log::Level::Exception;
    }
    // Reached only by a value outside the enumerators, which is treated like Log.
    return engine::Log::Level::Info;
}

std::optional<int64_t> ParseMs(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits 64 bits: "1200" gives 1200, while "", "12a", "
    // 12" and an overflowing number give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The holder is allocated once and never freed, so the registered reset can use it at any time.
// After a reset the next call loads the file again, and references obtained earlier are no longer
// valid; fetch the instance anew instead of storing it.
GameSettings& GameSettings::Instance() {
    static std::unique_ptr<GameSettings>* held = [] {
        auto* h = new std::unique_ptr<GameSettings>();
        engine::RegisterReset([h] { h->reset(); });
        return h;
    }();
    if (!*held) *held = std::make_unique<GameSettings>(Load());
    return **held;
}

// An unreadable file counts as absent, so a broken first file falls through to the second, with
// its own error already logged. The warning marks that the second name was used.
GameSettings GameSettings::Load() {
    if (auto settings = ReadSettingsAsset(GameSetingsObjectAndroid)) return *settings;
    if (auto settings = ReadSettingsAsset(GameSettingsObject)) {
        engine::Log::Warning("使用默认配置文件");
        return *settings;
    }
    engine::Log::Error("游戏设置文件不存在");
    return GameSettings();
}

// Logging is configured before the steps that may write to the log, so their messages already obey
// the settings. With logging off, the filter keeps its previous level. The test-tool check, with
// its possible wipe, comes before the A/B group is initialised.
void GameSettings::Init() {
    engine::Application::targetFrameRate = GAME_FRAME;
    engine::Input::Instance().multiTouchEnabled = false;
    engine::Application::keepScreenOn = true;
    engine::Log::SetEnabled(LOG_ENALE);
    if (LOG_ENALE) engine::Log::SetFilter(LeastSevereLevel(LOG_TYPE));
    if (DEBUGGER_ENALE) engine::Log::Info("debug console requested; this build has none");
    if (GM_TOOL_ENBALE) ShowPopup(CheckGM());
    if (SHOW_FPS) {
        engine::GameObject* debugInfo = engine::World::Instance().Find("DebugInfo");
        // The overlay is the first child of the DebugInfo object; a scene without that object, or
        // with an empty one, simply shows none.
        if (debugInfo && debugInfo->GetChildCount() > 0) debugInfo->GetChild(0)->SetActive(true);
    }
    ABTestManager::Instance().Init(DefaultABTestGroup);
}

std::string GameSettings::CheckGM() {
    // Zero or a negative number, such as the default -1, turns timed wiping off: neither the clock
    // nor the stored time is touched.
    if (GM_TOOL_CLEAR_TIME <= 0) return "当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>";
    const int64_t now = engine::Clock::Current().NowMs();
    // Only this check writes the key; anything but a decimal time counts as no previous start.
    const auto last = ParseMs(PlayerPrefsEx::GetString(GM_TOOL_LAST_LOGIN_TIME_KEY));
    // The limit is strict: with 24 hours it is 86400000 ms, and a gap of exactly that keeps the
    // data while one millisecond more wipes it. A clock set back gives a negative gap and no wipe.
    // The product is computed in 64 bits, since 600 hours already exceeds the 32-bit range.
    const bool wipe = last && *last > 0 && now - *last > int64_t{GM_TOOL_CLEAR_TIME} * kMsPerHour;
    if (wipe) PlayerPrefsEx::DeleteAll();
    // Must follow the wipe, which would otherwise erase the new time as well. It is written on
    // every check, so the gap runs from the latest start: with a 24-hour limit, starting every 20
    // hours never wipes.
    PlayerPrefsEx::SetString(GM_TOOL_LAST_LOGIN_TIME_KEY, std::to_string(now));
    if (wipe)
        return "当前版本为内部测试版本，<color=red>不可作为上线版本</"
               "color>!!!已达清档时间，<color=red>存档已被清除</color>)";
    return "当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>(" +
           std::to_string(GM_TOOL_CLEAR_TIME) + "小时<color=red>定时清档</color>)";
}

// The dialog layer's pop-up, without button actions; the log keeps the text when there is none.
void GameSettings::ShowPopup(const std::string& text) {
    // Returning here keeps the log line below for the case without a dialog manager.
    if (DialogManager* dialogs = DialogManager::Instance()) return dialogs->AddPopDialog(text);
    engine::Log::Warning(text);
}
