/*
 * Boots the start scene as the game does and checks the loading bar, the reported start steps,
 * entering the main scene, the language choice and what happens when kept data or assets are
 * damaged. A test prepares assets and stored data first, calls Boot, then steps frames until the
 * enter button or a stop is reached. Results are read from the recording loading screen, the
 * analytics file, the log, the pop-up and the stored saves. Most of this is process-wide state, so
 * data has to be arranged before Boot and the environment restored afterwards.
 */
#include "boot/StartScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/StandInSdk.h"
#include "framework/PlayerPrefsEx.h"
#include "tables/StaticDataInterface.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/WriteFault.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/LoadingComponent.h"
#include "framework/MessageManager.h"
#include "framework/PopComponent.h"
#include "framework/SaveDataManager.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "support/EngineTest.h"

namespace {

// The frame is kept beside the value so that a test can tell which changes of the bar fell in one
// frame and which needed a later one.
struct BarValue {
    float value;
    int64_t frame;
};

// Registered after the start scene's own loading screen, so the sequence drives this one.
class RecordingLoading : public LoadingComponent {
  public:
    // The base runs first, so what is recorded is the progress the screen really holds and not the
    // argument it was given.
    void SetProgress(float progress) override {
        LoadingComponent::SetProgress(progress);
        mValues.push_back({mCurProgress, engine::Time::frameCount});
    }
    std::vector<BarValue> mValues;
};

using Steps = std::vector<DataGameInitSetp>;

class StartSceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // Of the entries added in this method only these three carry the preload label. The later
        // ones have none, so the preload is the same however many interface templates and tables
        // are shipped.
        EngineTest::SetUp();
        for (const char* key : {"Sprite/a.png", "Sprite/b.png", "Sound/c.wav"})
            engine::AssetCatalogue::Instance().Add({key, key, {"preload"}});
        engine::AssetCatalogue::Instance().Add({"Sound/late.wav", "Sound/late.wav", {}});
        // The shipped interface templates, which the start scene needs, without their preload label.
        engine::AssetCatalogue shipped;
        // The shipped catalogue is opened in a local object only to look up keys and paths; the
        // entries needed are then copied into the shared one. A failed assertion in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(shipped.Open(MANTIS_ASSET_DIR));
        for (const auto& [key, entry] : shipped.Entries())
            if (key.rfind("UI/", 0) == 0)
                engine::AssetCatalogue::Instance().Add({key, *shipped.PathOf(key), {}});
        // The shipped tables, since a table without rows stops the start (this catalogue's root is
        // empty, so an entry's file is its absolute path).
        for (const auto& table : std::filesystem::directory_iterator(MANTIS_ASSET_DIR "/Resources/CSV")) {
            const std::string name = table.path().filename().string();
            engine::AssetCatalogue::Instance().Add({"Resources/CSV/" + name, table.path().string(), {}});
        }
    }
    // Boots the start scene with a recording loading screen.
    void Boot() {
        engine::StandInSdk::Options sdk;
        sdk.dataFolder = mDataDir;
        engine::PublisherSdk::Install(std::make_shared<engine::StandInSdk>(sdk));
        GameScenes::Register();
        // Registered after GameScenes::Register so that this builder is the one used for the start
        // scene. It builds the normal scene first and adds the recording screen last, as the
        // sequence drives the screen registered last.
        engine::World::Instance().RegisterScene(Constant::StartScene, [this](engine::Scene& scene) {
            GameScenes::BuildStartScene(scene);
            engine::GameObject* screen = scene.CreateObject("RecordingLoading");
            mBar = screen->AddComponent<RecordingLoading>();
            // Kept across scene loads, so that tests can still read the loading screen after the
            // main scene has replaced the start scene.
            engine::World::Instance().DontDestroyOnLoad(screen);
        });
        // A failed assertion here leaves only Boot; the calling test carries on with its next
        // line.
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(Constant::StartScene));
        StartScene::Initialize();
    }
    // The start steps as the shipped SDK recorded them, in order.
    Steps Reported() {
        // The file is read anew on each call, so steps reported since the last call are included.
        // If there is no file yet, the result is empty.
        Steps steps;
        std::ifstream in(mDataDir + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == "tavrin_game_init")
                steps.push_back(static_cast<DataGameInitSetp>(event["params"]["initid"].get<int>()));
        }
        return steps;
    }
    long CountEnter() {
        const Steps steps = Reported();
        return std::count(steps.begin(), steps.end(), DataGameInitSetp::EnterMain);
    }
    // Sends the click straight to the handler, whether or not the button is visible, so the
    // handler itself has to refuse a press that comes too early.
    void PressEnter() { LoadingComponent::Instance()->ButtonClickEvent("enterGame"); }

    RecordingLoading* mBar = nullptr;
};

TEST_F(StartSceneTest, BarRisesThroughItsFixedValuesStepByStep) {
    Boot();
    Step(30);
    ASSERT_TRUE(LoadingComponent::Instance()->IsEnterButtonShown());
    std::vector<float> values;
    for (const BarValue& v : mBar->mValues) values.push_back(v.value);
    // After 0.1 the bar climbs by 0.3 three times: 0.4, 0.7, 1.0. The last 1.0 is set again in a
    // later frame, so the sequence has seven values and not six. The small tolerance allows for
    // float rounding.
    const std::vector<float> expected{0.03f, 0.06f, 0.1f, 0.4f, 0.7f, 1.0f, 1.0f};
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-6f) << i;
    const auto& v = mBar->mValues;
    EXPECT_LT(v[0].frame, v[1].frame);
    EXPECT_EQ(v[1].frame, v[2].frame);  // 0.06 and 0.1 within one step
    EXPECT_LT(v[2].frame, v[3].frame);  // the preload's loads finish in a later frame
    for (size_t i = 3; i < 5; ++i) EXPECT_LE(v[i].frame, v[i + 1].frame) << i;  // all start at once
    EXPECT_LT(v[5].frame, v[6].frame);
    EXPECT_TRUE(LogContains("资源加载完成"));
}

// EnterMain is missing from the list before the press, which shows that reaching the button does
// not count as entering.
TEST_F(StartSceneTest, AnalyticsStepsComeInStartOrderAndEnterOnlyOnPress) {
    Boot();
    Step(30);
    EXPECT_EQ(Reported(),
              (Steps{DataGameInitSetp::Open, DataGameInitSetp::InitTime, DataGameInitSetp::LoadRes,
                     DataGameInitSetp::LoadData, DataGameInitSetp::LoadSaveData}));
    PressEnter();
    PressEnter();  // the screen is hidden after the first press
    Step(2);
    EXPECT_EQ(Reported().back(), DataGameInitSetp::EnterMain);
    EXPECT_EQ(CountEnter(), 1);
}

TEST_F(StartSceneTest, EnterButtonDoesNothingBeforeTheLastStep) {
    Boot();
    // Three frames are too few for the sequence to finish, so the press arrives while the start is
    // still under way. The extra frame after it would carry out a scene change if one had been
    // requested.
    Step(3);
    PressEnter();
    Step();
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::StartScene);
    EXPECT_EQ(CountEnter(), 0);
}

// A new game is built from the tables at the model's first access: had that come first, the
// starting gold and chapter would read 0 from the empty configuration table.
TEST_F(StartSceneTest, TablesLoadBeforeTheModelIsFirstReached) {
    ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    Boot();
    Step(30);
    ASSERT_TRUE(LoadingComponent::Instance()->IsEnterButtonShown());
    const int64_t startGold = StaticDataInterface::Configs.GetLongDataById("StartGold");
    // Without this check, a start gold of 0 read from an empty table would equal a model that was
    // built too early, and the test would pass for the wrong reason.
    ASSERT_GT(startGold, 0);
    ASSERT_TRUE(UserModel::Instance().mProps.contains(Constant::Gold_ID));
    EXPECT_EQ(UserModel::Instance().mProps.at(Constant::Gold_ID), startGold);
    EXPECT_EQ(UserModel::Instance().mChapterID,
              StaticDataInterface::Configs.GetIntDataById("StartGameLevelID"));
}

TEST_F(StartSceneTest, EnteringLoadsTheMainSceneAndKeepsTheManagers) {
    Boot();
    Step(30);
    // The press only asks for the change: the current scene name is still empty right after it and
    // is set in the next frame.
    PressEnter();
    EXPECT_EQ(RunningManager::Instance()->CurScene, "");
    Step();
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::MainScene);
    EXPECT_EQ(RunningManager::Instance()->CurScene, Constant::MainScene);
    EXPECT_FALSE(LoadingComponent::Instance()->IsShown());
    EXPECT_FLOAT_EQ(LoadingComponent::Instance()->mCurProgress, 0.0f);
    // Both objects are looked for among the kept ones, because the start scene they came from is
    // gone by now.
    EXPECT_NE(engine::World::Instance().GetKeptScene().Find("SaveDataManager"), nullptr);
    EXPECT_NE(engine::World::Instance().GetKeptScene().Find("StartScene"), nullptr);
    EXPECT_TRUE(LogContains("场景加载成功：Assets/Game/Scene/MainScene"));
    Step(60);
    // The start sequence and the scene switch have ended; the managers' own checks may run on.
    auto& world = engine::World::Instance();
    // Every component on the two owners must have no routine left; one still running would carry
    // the start sequence on into the main scene.
    for (const char* owner : {"StartScene", "SceneHelper"}) {
        engine::GameObject* object = world.GetKeptScene().Find(owner);
        ASSERT_NE(object, nullptr) << owner;
        for (engine::Component* c : object->GetComponents<engine::Component>())
            EXPECT_EQ(world.RoutineCountOf(c), 0u) << owner;
    }
}

// sequenceRuns tells whether a loading screen exists in the end. It is false for the two demo
// scenes, which stay as they are.
struct LaunchCase {
    std::string first;
    std::string active;
    bool sequenceRuns;
    friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.first; }
};

class FirstSceneTest : public testing_support::EngineTest,
                       public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(FirstSceneTest, AnyFirstSceneButADemoEndsInTheStartScene) {
    const LaunchCase c = GetParam();
    GameScenes::Register();
    for (const char* demo : {"DemoScene", "battle_demo"})
        engine::World::Instance().RegisterScene(demo, [](auto&) {});
    // The listener is added before Launch so that the first scene is counted too. A first scene
    // that is also the last loads once; any other adds the start scene, which makes two.
    int builds = 0;
    engine::World::Instance().AddSceneLoadedListener([&](engine::Scene&) { ++builds; });
    ASSERT_TRUE(GameScenes::Launch(c.first));
    Step(30);
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), c.active);
    EXPECT_EQ(LoadingComponent::Instance() != nullptr, c.sequenceRuns);
    EXPECT_EQ(builds, c.first == c.active ? 1 : 2);
    if (c.sequenceRuns) {
        EXPECT_TRUE(LoadingComponent::Instance()->IsEnterButtonShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Launch, FirstSceneTest,
                         ::testing::Values(LaunchCase{"MainScene", "StartScene", true},
                                           LaunchCase{"BattleScene", "StartScene", true},
                                           LaunchCase{"StartScene", "StartScene", true},
                                           LaunchCase{"DemoScene", "DemoScene", false},
                                           LaunchCase{"battle_demo", "battle_demo", false}));

// An unregistered name gives false, so the caller learns of it without a scene being loaded.
TEST(GameScenesTest, UnknownFirstSceneIsRefused) {
    EXPECT_FALSE(GameScenes::Launch("Nowhere"));
}

// systemName is the device language expected in the log. It depends on the locale alone, so with a
// forced language it differs from the one chosen.
struct LanguageCase {
    Vorn::Settings::LANGUAGE forced;
    const char* locale;
    Vorn::Settings::LANGUAGE chosen;
    const char* systemName;
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.locale; }
};

class CheckLanguageTest : public testing_support::EngineTest,
                          public ::testing::WithParamInterface<LanguageCase> {
  protected:
    // The environment belongs to the whole process, so a locale left set would decide the language
    // in later tests.
    void TearDown() override {
        unsetenv("LANGUAGE");
        EngineTest::TearDown();
    }
};

TEST_P(CheckLanguageTest, ForcedLanguageWinsElseTheSystemDecides) {
    const LanguageCase c = GetParam();
    setenv("LANGUAGE", c.locale, 1);
    GameSettings::Instance().Language = c.forced;
    StartScene* start =
        engine::World::Instance().GetActiveScene().CreateObject("StartScene")->AddComponent<StartScene>();
    // Set to Default first, so that the value checked below must have been written by
    // CheckLanguage.
    Constant::VersionLanguage = Vorn::Settings::LANGUAGE::Default;
    start->CheckLanguage();
    EXPECT_EQ(Constant::VersionLanguage, c.chosen);
    EXPECT_TRUE(LogContains(std::string("当前设备语言： ") + c.systemName));
    // The language is a static value that outlives this test, so it is put back to CN for those
    // that follow.
    Constant::VersionLanguage = Vorn::Settings::LANGUAGE::CN;
}

using L = Vorn::Settings::LANGUAGE;
// A system language that is not recognised falls back to CN, as fr_FR shows. The first case pairs
// TW with an English system, so the forced value can be told apart from the detected one.
INSTANTIATE_TEST_SUITE_P(Languages, CheckLanguageTest,
                         ::testing::Values(LanguageCase{L::TW, "en_US", L::TW, "English"},
                                           LanguageCase{L::Default, "zh_CN.UTF-8", L::CN,
                                                        "ChineseSimplified"},
                                           LanguageCase{L::Default, "zh_TW", L::TW, "ChineseTraditional"},
                                           LanguageCase{L::Default, "en_GB", L::EN, "English"},
                                           LanguageCase{L::Default, "fr_FR", L::CN, "Unknown"}));

// Runs once without a parameter, so GetParam must not be called here. The first check stores "EN"
// from the system; the store is then changed to "TW", and the second check follows it although the
// locale still says en_US.
TEST_F(CheckLanguageTest, StoredChoiceWinsOverTheSystemAndIsKept) {
    setenv("LANGUAGE", "en_US", 1);
    GameSettings::Instance().Language = L::Default;
    StartScene* start =
        engine::World::Instance().GetActiveScene().CreateObject("StartScene")->AddComponent<StartScene>();
    start->CheckLanguage();
    EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_VERSION_LANGUARE), "EN");
    PlayerPrefsEx::SetString(Constant::KEY_VERSION_LANGUARE, "TW");
    start->CheckLanguage();
    EXPECT_EQ(Constant::VersionLanguage, L::TW);
    EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_VERSION_LANGUARE), "TW");
    Constant::VersionLanguage = L::CN;
}

}  // namespace

// Starts on the shipped assets with damaged copies of what the game keeps: the start either goes on
// and tells what it did, or stops with the reason on screen and writes no copy of the save.
class StartRobustnessTest : public StartSceneTest {
  public:
    void SetUp() override {
        StartSceneTest::SetUp();
        // Opened after the base set-up, so these tests start on the real shipped assets and not on
        // the small catalogue made there.
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    }
    // The arranging functions of the stop cases are not members, so they need public access to the
    // folder and the helpers.
    std::string DataDir() const { return mDataDir; }
    static void StoreMainValue(const std::string& text) {
        PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, text);
        // The value is saved before the store is discarded; the other way round the change would
        // be lost. Discarding makes the start read it back from disk.
        ASSERT_TRUE(PlayerPrefsEx::Save());
        engine::PreferenceStore::Instance().Discard();
    }
    static void WriteBackupWithGold(int64_t gold) {
        UserModelRecord record;
        record.mProps.insert_or_assign(Constant::Gold_ID, gold);
        // Waiting on get() makes sure the backup is on disk, and known to be written, before the
        // start looks for it.
        ASSERT_TRUE(PlayerPrefsEx::SetObjectToFile(Constant::KEY_USER_SAVE_DATA_BACKUP, record).get());
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path) {
        auto bytes = engine::ReadWholeFile(path);
        // A missing file gives "(none)" and an empty one an empty string, so comparing the saves
        // notices a file that has been created.
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
    }
    static void DamagePreferenceStore() {
        // The store is let go before its file is overwritten, so that nothing it still holds is
        // used in place of the damaged file. A run of one repeated byte is not a database.
        engine::PreferenceStore::Instance().Discard();
        WriteFile(engine::PreferenceStore::DatabasePath(), std::string(8192, '\x5A'));
    }
    // The shipped assets, in a folder of links, with one file's text edited (a path below the asset
    // root: the folders along it are made, everything beside them linked).
    void UseAssetCopy(const std::string& file, const std::function<std::string(const std::string&)>& edit) {
        namespace fs = std::filesystem;
        const fs::path shipped = MANTIS_ASSET_DIR, copy = mDataDir + "/assets", edited = file;
        std::vector<fs::path> folders{fs::path()};
        // Collects the folders on the way to the file, parents before children. For
        // UI/Loading/LoadingScreen.prefab the list is the root, UI, UI/Loading. The path must be
        // relative, because the loop ends when the parent becomes empty.
        for (fs::path folder = edited.parent_path(); !folder.empty(); folder = folder.parent_path())
            folders.insert(folders.begin() + 1, folder);
        for (const fs::path& folder : folders) {
            fs::create_directories(copy / folder);
            for (const auto& entry : fs::directory_iterator(shipped / folder)) {
                const fs::path name = folder / entry.path().filename();
                // The edited file must not be linked, since writing it below would go through the
                // link and change the shipped file. The folders on its path are skipped because
                // they are made as real folders.
                if (name != edited && std::find(folders.begin(), folders.end(), name) == folders.end())
                    fs::create_symlink(entry.path(), copy / name);
            }
        }
        WriteFile(copy / edited, edit(ReadFile(shipped / edited)));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(copy.string()));
    }
    void UseTableCopy(const std::string& table, const std::function<std::string(const std::string&)>& edit) {
        UseAssetCopy("Resources/CSV/" + table, edit);
    }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        // Only the first match is replaced. If the text sought is not there, the input comes back
        // unchanged and the asset stays undamaged, so a stop case relying on it fails.
        const size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    // The text with its line (0-based) changed by the edit.
    static std::string EditLine(const std::string& text, int index,
                                const std::function<std::string(const std::string&)>& edit) {
        std::istringstream in(text);
        std::string out, line;
        // Each line is written with a newline, so a last line that had none gains one. The edit
        // may return several lines, which is how a row gets doubled. An index past the end changes
        // nothing.
        for (int i = 0; std::getline(in, line); ++i) out += (i == index ? edit(line) : line) + "\n";
        return out;
    }
    PopComponent& Pop() { return *PopComponent::GetInstance(); }
    // Puts both places a save is kept into one string, so that a single comparison shows a change
    // in either of them.
    std::string Copies() {
        return "main=" +
               engine::PreferenceStore::Instance().GetString(Constant::KEY_USER_SAVE_DATA, "(none)") +
               " backup=" + ReadFile(PlayerPrefsEx::FilePathOf(Constant::KEY_USER_SAVE_DATA_BACKUP));
    }
};

// arrange is a plain function pointer, so its lambdas cannot capture and get the test as an
// argument. Every part of message must occur in the pop-up's text, in any order.
struct StopCase {
    const char* name;
    void (*arrange)(StartRobustnessTest&);
    std::vector<std::string> message;
};

class StartStopTest : public StartRobustnessTest, public testing::WithParamInterface<StopCase> {};

TEST_P(StartStopTest, TheReasonShowsWithOneButtonThatQuitsAndNoCopyIsWritten) {
    GetParam().arrange(*this);
    // Taken after the damage is done, so the damaged state itself is what has to remain.
    const std::string before = Copies();
    Boot();
    Step(60);
    EXPECT_TRUE(StartScene::HasFailed());
    EXPECT_FALSE(LoadingComponent::Instance()->IsEnterButtonShown());
    ASSERT_TRUE(Pop().IsShown());
    for (const std::string& part : GetParam().message)
        EXPECT_NE(Pop().content->text.find(part), std::string::npos) << part;
    EXPECT_FALSE(Pop().cancelBtn->IsActiveSelf());
    EXPECT_TRUE(LogContains("启动失败："));
    // Both save messages and the quit are tried, since each could lead to a write. Flushing then
    // finishes pending file writes, and discarding the store makes the comparison read from disk
    // and not from memory.
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA_BACKUP);
    engine::World::Instance().SendApplicationQuit();
    engine::FileWriter::Instance().Flush();
    engine::PreferenceStore::Instance().Discard();
    EXPECT_EQ(Copies(), before);
    // The game must wait for the player to read the reason: the quit is looked for only after the
    // single button is pressed.
    Pop().ButtonEvent("ok");
    EXPECT_TRUE(LogContains("quit requested"));
}

// The last argument names each test after its case, so names must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Damaged, StartStopTest,
    testing::Values(
        StopCase{"BothCopiesDamaged",
                 [](StartRobustnessTest&) {
                     StartRobustnessTest::StoreMainValue("garbage!");
                     StartRobustnessTest::WriteFile(
                         PlayerPrefsEx::FilePathOf(Constant::KEY_USER_SAVE_DATA_BACKUP), "MFSV broken");
                 },
                 {"存档反序列化失败"}},
        StopCase{"DamagedStoreAndDamagedBackup",
                 [](StartRobustnessTest&) {
                     StartRobustnessTest::DamagePreferenceStore();
                     StartRobustnessTest::WriteFile(
                         PlayerPrefsEx::FilePathOf(Constant::KEY_USER_SAVE_DATA_BACKUP), "MFSV broken");
                 },
                 {"设置存储已损坏，已另存为", "存档反序列化失败"}},
        StopCase{"TableWithAKeyUsedTwice",
                 [](StartRobustnessTest& t) {
                     t.UseTableCopy("Prop.csv", [](const std::string& text) {
                         return StartRobustnessTest::EditLine(
                             text, 3, [](const std::string& row) { return row + "\n" + row; });
                     });
                 },
                 {"数据表有错误", "Prop", "line 5", "key used twice"}},
        StopCase{"TableRowWithACellTooFew",
                 [](StartRobustnessTest& t) {
                     // Cutting the row at its last comma removes one cell, leaving 11 of the 12
                     // that the header names.
                     t.UseTableCopy("Prop.csv", [](const std::string& text) {
                         return StartRobustnessTest::EditLine(
                             text, 3, [](const std::string& row) { return row.substr(0, row.rfind(',')); });
                     });
                 },
                 {"数据表有错误", "CSV/Prop line 4: 11 cells where the header names 12 columns"}},
        StopCase{"SettingOfTheWrongForm",
                 [](StartRobustnessTest& t) {
                     // The row has the right shape, so the table itself loads; the start stops
                     // when the value is read as a whole number.
                     t.UseTableCopy("Config.csv", [](const std::string& text) {
                         return StartRobustnessTest::EditLine(
                             text, 3, [](const std::string&) { return "StartGold,3.99,开局金币"; });
                     });
                 },
                 {"游戏无法继续", "Config \"StartGold\": \"3.99\" is not a 64-bit integer"}},
        StopCase{"InterfaceTemplateThatDoesNotBind",
                 [](StartRobustnessTest& t) {
                     // The template remains valid JSON but points to an object that does not
                     // exist, so the message has to name the field left unbound.
                     t.UseAssetCopy("UI/Loading/LoadingScreen.prefab", [](const std::string& text) {
                         return StartRobustnessTest::Replaced(text, "\"Root/Tip\"", "\"Root/NoSuchTip\"");
                     });
                 },
                 {"界面模板有错误", "UI/Loading/LoadingScreen.prefab", "mTipText"}},
        StopCase{"FullDisk",
                 [](StartRobustnessTest&) { engine::WriteFault::Set(ENOSPC); },
                 {"数据文件夹无法写入", "No space left on device"}},
        StopCase{"PreferenceDatabaseCannotBeOpened",
                 [](StartRobustnessTest&) {
                     engine::PreferenceStore::Instance().Discard();
                     const std::string database = engine::PreferenceStore::DatabasePath();
                     // The side files go together with the database, so that nothing of the old
                     // store remains. A folder holding another folder then takes its place, which
                     // cannot be opened as a database file.
                     for (const char* suffix : {"", "-wal", "-shm"})
                         std::filesystem::remove(database + suffix);
                     std::filesystem::create_directories(database + "/inside");
                 },
                 {"设置存储无法写入", "prefs.db"}},
        StopCase{"DataFolderIsNotAFolder",
                 [](StartRobustnessTest& t) {
                     // A regular file stands where a parent folder is needed, so the data folder
                     // below it cannot be created, whatever rights the user running the tests has.
                     const std::string file = t.DataDir() + "/file";
                     StartRobustnessTest::WriteFile(file, "x");
                     engine::PreferenceStore::Instance().Discard();
                     engine::DataFolder::SetOverride(file + "/below");
                 },
                 {"数据文件夹无法写入", "/file/below"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a pop-up to show the reason on, the start logs it and quits at once.
TEST_F(StartRobustnessTest, WithoutAPopUpTheReasonIsLoggedAndTheGameQuits) {
    // The dialog is what would show the reason, so damaging it leaves the log as the only place to
    // tell it. The error is reported under UIRoot.prefab, with the dialog named further on.
    UseAssetCopy("UI/Pop/PopDialog.prefab", [](const std::string&) { return std::string("not a template"); });
    Boot();
    Step(5);
    EXPECT_TRUE(StartScene::HasFailed());
    EXPECT_FALSE(LoadingComponent::Instance()->IsEnterButtonShown());
    EXPECT_TRUE(LogContains("启动失败：界面模板有错误，游戏无法继续：\nUI/UIRoot.prefab: "));
    EXPECT_TRUE(LogContains("UI/Pop/PopDialog.prefab is not a readable JSON object"));
    // No button is pressed in this test, so the quit must come from the start itself.
    EXPECT_TRUE(LogContains("quit requested"));
}

// A damaged store is told on screen beside the enter button, with what became of the save: restored
// from the backup file when there is one (the parameter), else a new game.
class DamagedStoreTest : public StartRobustnessTest, public testing::WithParamInterface<bool> {};

TEST_P(DamagedStoreTest, IsToldWithWhatBecameOfTheSave) {
    const bool backup = GetParam();
    // The odd amount marks the backup: finding 4242 in the model later shows that the save came
    // from that file.
    if (backup) WriteBackupWithGold(4242);
    DamagePreferenceStore();
    Boot();
    Step(60);
    ASSERT_TRUE(LoadingComponent::Instance()->IsEnterButtonShown());
    ASSERT_TRUE(Pop().IsShown());
    const std::string& text = Pop().content->text;
    EXPECT_NE(text.find("设置存储已损坏，已另存为"), std::string::npos) << text;
    EXPECT_NE(text.find(backup ? "存档已从备份恢复" : "没有可恢复的备份存档，已开始新游戏"),
              std::string::npos)
        << text;
    // Without a backup the gold must match a new game's, taken from the configuration table and
    // not written here as a number.
    const int64_t gold = backup ? 4242 : StaticDataInterface::Configs.GetLongDataById("StartGold");
    EXPECT_EQ(UserModel::Instance().mProps.at(Constant::Gold_ID), gold);
    // A damaged store alone does not stop the start; it does so only when the backup is damaged
    // too, as in the stop cases above.
    EXPECT_FALSE(StartScene::HasFailed());
}

INSTANTIATE_TEST_SUITE_P(Backup, DamagedStoreTest, testing::Bool());

// The counterpart to the damaged starts: the pop-up they look for does not appear when nothing is
// wrong.
TEST_F(StartRobustnessTest, AnIntactStartShowsNoPopUp) {
    Boot();
    Step(60);
    ASSERT_TRUE(LoadingComponent::Instance()->IsEnterButtonShown());
    EXPECT_FALSE(Pop().IsShown());
}
