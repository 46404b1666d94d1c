#include "boot/StartScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/StandInSdk.h"
#include "framework/PlayerPrefsEx.h"
#include "tables/StaticDataInterface.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/LoadingComponent.h"
#include "framework/SaveDataManager.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "support/EngineTest.h"

namespace {

struct BarValue {
    float value;
    int64_t frame;
};

// Registered after the start scene's own loading screen, so the sequence drives this one.
class RecordingLoading : public LoadingComponent {
  public:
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
        EngineTest::SetUp();
        for (const char* key : {"Sprite/a.png", "Sprite/b.png", "Sound/c.wav"})
            engine::AssetCatalogue::Instance().Add({key, key, {"preload"}});
        engine::AssetCatalogue::Instance().Add({"Sound/late.wav", "Sound/late.wav", {}});
    }
    // Boots the start scene with a recording loading screen.
    void Boot() {
        engine::StandInSdk::Options sdk;
        sdk.dataFolder = mDataDir;
        engine::PublisherSdk::Install(std::make_shared<engine::StandInSdk>(sdk));
        GameScenes::Register();
        engine::World::Instance().RegisterScene(Constant::StartScene, [this](engine::Scene& scene) {
            GameScenes::BuildStartScene(scene);
            engine::GameObject* screen = scene.CreateObject("RecordingLoading");
            mBar = screen->AddComponent<RecordingLoading>();
            engine::World::Instance().DontDestroyOnLoad(screen);
        });
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(Constant::StartScene));
        StartScene::Initialize();
    }
    // The start steps as the shipped SDK recorded them, in order.
    Steps Reported() {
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
    void PressEnter() { LoadingComponent::Instance()->ButtonClickEvent("enterGame"); }

    RecordingLoading* mBar = nullptr;
};

TEST_F(StartSceneTest, BarRisesThroughItsFixedValuesStepByStep) {
    Boot();
    Step(30);
    ASSERT_TRUE(LoadingComponent::Instance()->IsEnterButtonShown());
    std::vector<float> values;
    for (const BarValue& v : mBar->mValues) values.push_back(v.value);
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
    Step(3);
    PressEnter();
    Step();
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::StartScene);
    EXPECT_EQ(CountEnter(), 0);
}

TEST_F(StartSceneTest, TablesLoadBeforeTheModelIsFirstReached) {
    StaticDataInterface::SetTextSource([](const std::string& path) {
        return path == "CSV/Config"
                   ? std::string("键,值,说明\nKey,Value,Description\nstring,string,string\nMaxMantis,20,x\n")
                   : std::string();
    });
    Boot();
    Step(30);
    EXPECT_TRUE(UserModel::Instance().mIsLoadFinish);
}

TEST_F(StartSceneTest, EnteringLoadsTheMainSceneAndKeepsTheManagers) {
    Boot();
    Step(30);
    PressEnter();
    EXPECT_EQ(RunningManager::Instance()->CurScene, "");
    Step();
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::MainScene);
    EXPECT_EQ(RunningManager::Instance()->CurScene, Constant::MainScene);
    EXPECT_FALSE(LoadingComponent::Instance()->IsShown());
    EXPECT_FLOAT_EQ(LoadingComponent::Instance()->mCurProgress, 0.0f);
    EXPECT_NE(engine::World::Instance().GetKeptScene().Find("SaveDataManager"), nullptr);
    EXPECT_NE(engine::World::Instance().GetKeptScene().Find("StartScene"), nullptr);
    EXPECT_TRUE(LogContains("场景加载成功：Assets/Game/Scene/MainScene"));
    Step(60);
    // The start sequence and the scene switch have ended; the managers' own checks may run on.
    auto& world = engine::World::Instance();
    for (const char* owner : {"StartScene", "SceneHelper"}) {
        engine::GameObject* object = world.GetKeptScene().Find(owner);
        ASSERT_NE(object, nullptr) << owner;
        for (engine::Component* c : object->GetComponents<engine::Component>())
            EXPECT_EQ(world.RoutineCountOf(c), 0u) << owner;
    }
}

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

TEST(GameScenesTest, UnknownFirstSceneIsRefused) {
    EXPECT_FALSE(GameScenes::Launch("Nowhere"));
}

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
    Constant::VersionLanguage = Vorn::Settings::LANGUAGE::Default;
    start->CheckLanguage();
    EXPECT_EQ(Constant::VersionLanguage, c.chosen);
    EXPECT_TRUE(LogContains(std::string("当前设备语言： ") + c.systemName));
    Constant::VersionLanguage = Vorn::Settings::LANGUAGE::CN;
}

using L = Vorn::Settings::LANGUAGE;
INSTANTIATE_TEST_SUITE_P(Languages, CheckLanguageTest,
                         ::testing::Values(LanguageCase{L::TW, "en_US", L::TW, "English"},
                                           LanguageCase{L::Default, "zh_CN.UTF-8", L::CN,
                                                        "ChineseSimplified"},
                                           LanguageCase{L::Default, "zh_TW", L::TW, "ChineseTraditional"},
                                           LanguageCase{L::Default, "en_GB", L::EN, "English"},
                                           LanguageCase{L::Default, "fr_FR", L::CN, "Unknown"}));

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
