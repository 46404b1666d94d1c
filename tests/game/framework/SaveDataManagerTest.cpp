/*
 * Runs the timed and event-driven saving through simulated frames and checks which messages go out
 * and in what order. The fixture puts the two managers on one scene object and adds a journal as
 * listener for five routes before a frame runs. The tests then step time or send focus, quit and
 * scene events, and compare the journal with what is expected. Only the announcements are checked
 * here, not the written data.
 */
#include "framework/SaveDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/CommonEvent.h"
#include "framework/CommonEventType.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "support/EngineTest.h"

namespace {

class RouteJournal : public IMessageHandler {
  public:
    // The payload is ignored; the tests need just the routes in order of arrival.
    void MessageCallbackHandler(const std::string& route, const std::any&) override {
        mRoutes.push_back(route);
    }
    std::vector<std::string> mRoutes;
};

class SaveDataManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* managers = engine::World::Instance().GetActiveScene().CreateObject("Managers");
        managers->AddComponent<CommonEvent>();
        managers->AddComponent<SaveDataManager>();
        for (const char* route :
             {CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE,
              CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, Constant::MSG_SAVE_DATA,
              Constant::MSG_SAVE_DATA_BACKUP})
            MessageManager::Instance().AddListener(route, &mJournal);
    }
    int Count(const std::string& route) const {
        return static_cast<int>(std::count(mJournal.mRoutes.begin(), mJournal.mRoutes.end(), route));
    }
    // Registered by address in SetUp, so it has to live as long as the fixture does.
    RouteJournal mJournal;
};

// In the first 61 s one save and one backup are due, the second backup coming at 62 s. By 120 s
// there are saves for 60 and 120 and backups for 31, 62 and 93.
TEST_F(SaveDataManagerTest, SavesEverySixtySecondsAndBacksUpEveryThirtyOne) {
    Step(61, 1.0f);
    EXPECT_EQ(Count(Constant::MSG_SAVE_DATA), 1);
    EXPECT_EQ(Count(Constant::MSG_SAVE_DATA_BACKUP), 1);
    Step(59, 1.0f);
    EXPECT_EQ(Count(Constant::MSG_SAVE_DATA), 2);
    EXPECT_EQ(Count(Constant::MSG_SAVE_DATA_BACKUP), 3);
}

TEST_F(SaveDataManagerTest, FocusLossAnnouncesHideAndSavesAtOnce) {
    Step();
    engine::World::Instance().SendApplicationFocus(false);
    // Comparing the whole list also proves the order, hide before save, and that no other listened
    // route fired.
    EXPECT_EQ(mJournal.mRoutes, (std::vector<std::string>{CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE,
                                                          Constant::MSG_SAVE_DATA}));
    EXPECT_TRUE(LogContains("游戏进入后台"));
}

TEST_F(SaveDataManagerTest, FocusGainAnnouncesShowWithoutSaving) {
    Step();
    engine::World::Instance().SendApplicationFocus(true);
    EXPECT_EQ(mJournal.mRoutes, std::vector<std::string>{CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW});
    EXPECT_TRUE(LogContains("游戏进入前台"));
}

TEST_F(SaveDataManagerTest, QuitSavesAsOnFocusLoss) {
    Step();
    engine::World::Instance().SendApplicationQuit();
    EXPECT_EQ(mJournal.mRoutes, (std::vector<std::string>{CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT,
                                                          Constant::MSG_SAVE_DATA}));
}

TEST_F(SaveDataManagerTest, ManagersAreKeptAcrossSceneLoads) {
    engine::World::Instance().RegisterScene("Next", [](engine::Scene&) {});
    Step();
    ASSERT_TRUE(engine::World::Instance().LoadScene("Next"));
    Step();
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), "Next");
    // Exactly one save after the scene change shows that the manager survived the load and was not
    // doubled.
    Step(60, 1.0f);
    EXPECT_EQ(Count(Constant::MSG_SAVE_DATA), 1);
}

}  // namespace
