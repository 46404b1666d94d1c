/*
 * Checks how game settings are loaded, applied and used, together with the store-clearing check at
 * start-up and the choice of A/B test group. UseSettingsFiles puts JSON files into a fresh asset
 * catalogue, which the settings singleton reads when it is first asked for, so the catalogue must
 * be in place before Instance is called. The CheckGM tests use separate settings objects and share
 * only the preference store and the test clock.
 */
#include "framework/GameSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "framework/ABTestManager.h"
#include "framework/PlayerPrefsEx.h"
#include "support/EngineTest.h"

namespace {

// In milliseconds, the unit AdvanceMs takes.
constexpr int64_t kHour = 3600000;

class GameSettingsTest : public testing_support::EngineTest {
  protected:
    // A catalogue of the settings files given (name -> JSON text), in the test's own folder.
    void UseSettingsFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        const std::string root = mDataDir + "/assets";
        // Clears the files of an earlier call, so a test can replace its settings, and the
        // fallback file is truly absent when not given.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/Resources");
        for (const auto& [name, text] : files) std::ofstream(root + "/Resources/" + name + ".json") << text;
        // The index has to be written after the files and before the catalogue opens the folder. A
        // failing ASSERT ends just this helper, and the calling test goes on.
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(root));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
    }
    std::string StartWithClearTime(int hours) {
        // A local object instead of the singleton, so one call stands for one program start. What
        // carries over to the next call is the stored login time.
        GameSettings settings;
        settings.GM_TOOL_CLEAR_TIME = hours;
        return settings.CheckGM();
    }
};

TEST_F(GameSettingsTest, TheShippedDesktopSettingsAreSafe) {
    const GameSettings& s = GameSettings::Instance();
    EXPECT_FALSE(s.GM_TOOL_ENBALE);
    EXPECT_FALSE(s.DEBUGGER_ENALE);
    EXPECT_FALSE(s.NTP_CHECK_ENABLE);
    EXPECT_EQ(s.AdShowType, Vorn::Settings::AD_SHOW_TYPE::Simulation);
    EXPECT_FALSE(s.NetEnable);
    EXPECT_EQ(s.QQKey_Android, "Qw8Zt-3mVr_LpX2nYc7KdF4sHj9BgN1e");
    EXPECT_EQ(s.QQKey_iOS.size(), 64u);
    EXPECT_FALSE(LogContains("游戏设置文件不存在"));
}

TEST_F(GameSettingsTest, FieldsLeftOutOfTheFileKeepTheirDefaults) {
    UseSettingsFiles(
        {{"GameSetingsObjectAndroid", R"({"GAME_FRAME": 30, "AdShowType": "Close", "Unknown": 1})"}});
    // The file sets two known fields and one unknown one, which is ignored. AdShowType is given by
    // its name.
    const GameSettings& s = GameSettings::Instance();
    EXPECT_EQ(s.GAME_FRAME, 30);
    EXPECT_EQ(s.AdShowType, Vorn::Settings::AD_SHOW_TYPE::Close);
    EXPECT_EQ(s.TIMEZONE_OFFSET_HOUR, 8);
    EXPECT_EQ(s.LotteryEndTime, "2023-06-22");
    EXPECT_EQ(s.QQKey_Android, "");  // no key is built into the program
    EXPECT_EQ(s.ResLoadMode, Vorn::Settings::RES_LOAD_MODE::Catalogue);
}

TEST_F(GameSettingsTest, TheFallbackFileAndTheDefaultsAreUsedInTurn) {
    // With the first-choice file missing, GameSettingsObject is read instead.
    UseSettingsFiles({{"GameSettingsObject", R"({"GAME_FRAME": 45})"}});
    EXPECT_EQ(GameSettings::Instance().GAME_FRAME, 45);
    EXPECT_TRUE(LogContains("使用默认配置文件"));

    // Drops the loaded singleton; without this the next Instance call would still return the
    // settings with 45 frames.
    engine::ResetAll();
    UseSettingsFiles({{"GameSetingsObjectAndroid", R"({"AdShowType": "Sometimes"})"}});
    // "Sometimes" names no AdShowType, so the file counts as unreadable. The fallback file is
    // missing too, which leaves the built-in default, Real.
    EXPECT_EQ(GameSettings::Instance().AdShowType, Vorn::Settings::AD_SHOW_TYPE::Real);
    EXPECT_TRUE(LogContains("游戏设置文件无法读取"));
    EXPECT_TRUE(LogContains("游戏设置文件不存在"));
}

TEST_F(GameSettingsTest, InitAppliesTheSettings) {
    engine::GameObject* debugInfo = engine::World::Instance().GetActiveScene().CreateObject("DebugInfo");
    engine::GameObject* fps = debugInfo->CreateChild("Fps");
    // Switched off first, so that finding it active later proves Init applied SHOW_FPS.
    fps->SetActive(false);
    GameSettings& s = GameSettings::Instance();
    s.GAME_FRAME = 30;
    s.SHOW_FPS = true;
    s.LOG_TYPE = LogType::Warning;
    s.DefaultABTestGroup = ABTestGroup::Test_2;
    s.Init();
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    EXPECT_TRUE(engine::Application::keepScreenOn);
    EXPECT_FALSE(engine::Input::Instance().multiTouchEnabled);
    EXPECT_TRUE(fps->IsActiveSelf());
    EXPECT_EQ(ABTestManager::Instance().mABTestConfig, ABTestGroup::Test_2);
    EXPECT_FALSE(engine::Log::Enabled(engine::Log::Level::Info));
    EXPECT_TRUE(engine::Log::Enabled(engine::Log::Level::Warning));
    // With logging off even Exception is silent, whatever LOG_TYPE says. Init may be called again
    // to apply changed fields.
    s.LOG_ENALE = false;
    s.Init();
    EXPECT_FALSE(engine::Log::Enabled(engine::Log::Level::Exception));
}

TEST_F(GameSettingsTest, CheckGmWithoutAClearTimeOnlyWarns) {
    // Both values mean that no clear time is set, so no login time is stored either.
    for (int hours : {-1, 0}) {
        EXPECT_EQ(StartWithClearTime(hours),
                  "当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>");
        EXPECT_FALSE(PlayerPrefsEx::HasKey(GameSettings::GM_TOOL_LAST_LOGIN_TIME_KEY));
    }
}

TEST_F(GameSettingsTest, CheckGmWipesTheStoreOnlyAfterTheClearTime) {
    const std::string keep =
        "当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>(24小时<color=red>定时清档</color>)";
    PlayerPrefsEx::SetString("KEY_USER_SAVE_DATA_MANTIS", "save");
    EXPECT_EQ(StartWithClearTime(24), keep);
    // 23 hours is below the limit of 24 and the save stays. The next advance makes it 25 hours
    // since the second start and 48 since the first, past the limit either way.
    mClock->AdvanceMs(23 * kHour);
    EXPECT_EQ(StartWithClearTime(24), keep);
    EXPECT_TRUE(PlayerPrefsEx::HasKey("KEY_USER_SAVE_DATA_MANTIS"));
    mClock->AdvanceMs(25 * kHour);
    EXPECT_EQ(StartWithClearTime(24),
              "当前版本为内部测试版本，<color=red>不可作为上线版本</"
              "color>!!!已达清档时间，<color=red>存档已被清除</color>)");
    EXPECT_FALSE(PlayerPrefsEx::HasKey("KEY_USER_SAVE_DATA_MANTIS"));
    // The current time is present after the wipe, so it has to be written once the store has been
    // cleared.
    EXPECT_EQ(PlayerPrefsEx::GetString(GameSettings::GM_TOOL_LAST_LOGIN_TIME_KEY),
              std::to_string(mClock->NowMs()));
}

// The clear time is one hour, yet text that isn't a number triggers no wipe. It is replaced by the
// current time, so the next start has a value to compare with.
TEST_F(GameSettingsTest, CheckGmTakesAnUnreadableStoredTimeAsNoPreviousStart) {
    PlayerPrefsEx::SetString(GameSettings::GM_TOOL_LAST_LOGIN_TIME_KEY, "yesterday");
    PlayerPrefsEx::SetString("kept", "1");
    StartWithClearTime(1);
    EXPECT_TRUE(PlayerPrefsEx::HasKey("kept"));
    EXPECT_EQ(PlayerPrefsEx::GetString(GameSettings::GM_TOOL_LAST_LOGIN_TIME_KEY),
              std::to_string(mClock->NowMs()));
}

TEST_F(GameSettingsTest, TheAbGroupChoosesTheTableFolder) {
    auto& ab = ABTestManager::Instance();
    // Group 0 and numbers outside the named groups, such as 7 and -1, use the plain folder; 1 and
    // 5 get their number as a suffix.
    const std::pair<int, const char*> cases[] = {
        {0, "CSV"}, {7, "CSV"}, {-1, "CSV"}, {1, "CSV_Test_1"}, {5, "CSV_Test_5"}};
    for (auto [group, folder] : cases) {
        ab.Init(static_cast<ABTestGroup>(group));
        EXPECT_EQ(ab.GetStaticDataPath(), folder) << group;
    }
    EXPECT_TRUE(LogContains("【ABTestManager】初始化：Test_5"));
}

// Init sets the group whatever ABTestEnable says, while SetTestGroup is refused with a log entry
// until that setting is on.
TEST_F(GameSettingsTest, TheSdkMayChangeTheGroupOnlyWhenAllowed) {
    auto& ab = ABTestManager::Instance();
    ab.Init(ABTestGroup::Test_1);
    ab.SetTestGroup(ABTestGroup::Test_3);
    EXPECT_EQ(ab.mABTestConfig, ABTestGroup::Test_1);
    EXPECT_TRUE(LogContains("AB测试未启用"));
    GameSettings::Instance().ABTestEnable = true;
    ab.SetTestGroup(ABTestGroup::Test_3);
    EXPECT_EQ(ab.mABTestConfig, ABTestGroup::Test_3);
    EXPECT_TRUE(LogContains("【ABTestManager】设置测试组：Test_3"));
}

}  // namespace
