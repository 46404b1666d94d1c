/*
 * Checks that each analytics call turns into one named event with an exact JSON text, sent through
 * the SDK manager to a fake SDK that keeps it. The manager object has to exist first; once it is
 * gone, an event is logged as not initialised and dropped. Some calls also drive SDK hooks, which
 * are visible here only as log lines. The last case covers the values that depend on the network
 * kind or fall back to a default.
 */
#include "services/DataAnalyticsManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "framework/GameSettings.h"
#include "game/services/ServicesTest.h"
#include "services/SDKManager.h"

namespace {

// Reports a mobile connection, so the other value of the network member can be tested.
class CarrierPlatform : public engine::Platform {
  public:
    Reachability GetReachability() const override { return Reachability::Carrier; }
};

class DataAnalyticsManagerTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // This id comes back as rit_id in the expected ad events.
        GameSettings::Instance().AdId_Android = "rit";
        Make<SDKManager>("SDKManager");
    }
};

TEST_F(DataAnalyticsManagerTest, WithoutTheFacadeEventsAreDropped) {
    // The frame after Destroy lets the removal take effect before an event is reported.
    engine::World::Instance().Destroy(SDKManager::Instance()->GetGameObject());
    Step();
    DataAnalyticsManager::OnGameInit(1);
    EXPECT_TRUE(LogContains("数据接口未初始化"));
    EXPECT_TRUE(sdk->events.empty());
}

TEST_F(DataAnalyticsManagerTest, EventsCarryTheirParametersInOrder) {
    // The report is stored as a callable so that the loop can empty the event list right before
    // running it.
    struct Case {
        std::function<void()> report;
        const char* name;
        const char* json;
    };
    // The JSON is compared as text, so member order and number format count. Guide 3 with step 12
    // becomes 3 * 1000 + 12 = 3012, 1.0f is written as 1.0, 0.1f as 0.1 without stray digits, and
    // a power of 5000000000 stays whole. Init step 7 has no name and gives an empty one. An ad end
    // of NONE reads as success and CLOSE as skipped.
    const std::vector<Case> cases = {
        {[] { DataAnalyticsManager::OnGameInit(1); }, "tavrin_game_init",
         R"({"initid":1,"initname":"打开App","network":"WiFi"})"},
        {[] { DataAnalyticsManager::OnGameInit(7); }, "tavrin_game_init",
         R"({"initid":7,"initname":"","network":"WiFi"})"},
        {[] { DataAnalyticsManager::OnGuideEvent(3, 12, "孵化"); }, "tavrin_game_guide",
         R"({"guideid":3012,"guidedesc":"孵化"})"},
        {[] { DataAnalyticsManager::OnRewardVideoButtonClick("金币不足"); }, "tavrin_game_button_click",
         R"({"ad_type":"激励视频","rit_id":"rit","ad_position":"金币不足","ad_position_type":"多倍奖励","growth_deepevent":1})"},
        {[] { DataAnalyticsManager::OnRewardVideoShow("稳定变异"); }, "tavrin_game_show",
         R"({"ad_type":"激励视频","rit_id":"rit","ad_position":"稳定变异","ad_position_type":"多倍奖励","rit_scene":"0","rit_scene_describe":"3","growth_deepevent":1})"},
        {[] { DataAnalyticsManager::OnRewardVideoShowEnd("p", AdCloseType::NONE); }, "tavrin_game_show_end",
         R"({"ad_type":"激励视频","rit_id":"rit","ad_position":"p","ad_position_type":"多倍奖励","result":"成功","growth_deepevent":1})"},
        {[] { DataAnalyticsManager::OnRewardVideoShowEnd("p", AdCloseType::CLOSE); }, "tavrin_game_show_end",
         R"({"ad_type":"激励视频","rit_id":"rit","ad_position":"p","ad_position_type":"多倍奖励","result":"跳过","growth_deepevent":1})"},
        {[] { DataAnalyticsManager::TaskDaliy("5", "签到"); }, "tavrin_game_task",
         R"({"tasktype":"每日任务","taskid":"5","taskname":"签到","result":1})"},
        {[] { DataAnalyticsManager::EndBattle(12, 5000000000LL, true); }, "custom_event_end_battle",
         R"({"levelid":12,"curPower":5000000000,"win":"胜利"})"},
        {[] { DataAnalyticsManager::BreederFinished("1", "2", 1.0f, 2.5f, "3", 0.1f); },
         "custom_event_breeder_finished",
         R"({"parenttype1":"1","parenttype2":"2","parentzizhi1":1.0,"parentzizhi2":2.5,"childtype":"3","childzizhi":0.1})"},
        {[] { DataAnalyticsManager::TunShiFinished("1", "2", true, false); }, "custom_event_tunshi_finished",
         R"({"zhutype":"1","futype":"2","isAddTalent":true,"isYuhua":false})"},
        {[] { DataAnalyticsManager::DrawCardFinished(true, "-1"); }, "custom_event_drawcard_finished",
         R"({"mantisType":"-1","isAd":true})"},
        {[] { DataAnalyticsManager::TrainEvent("9", true, false); }, "custom_event_train_event",
         R"({"eventid":"9","selected":"是","isAd":"免费"})"},
        {[] { DataAnalyticsManager::HeroMantisTalentUp("4", "7", 2, 3); }, "custom_event_heromantistalentup",
         R"({"mantisType":"4","talentType":"7","talentLevel":2,"talentCount":3})"},
    };
    for (const Case& c : cases) {
        sdk->events.clear();
        c.report();
        // Exactly one event may be sent per call. This must stop the case on failure, since the
        // next lines read element 0.
        ASSERT_EQ(sdk->events.size(), 1u) << c.name;
        EXPECT_EQ(sdk->events[0].first, c.name);
        EXPECT_EQ(sdk->events[0].second, c.json);
    }
}

TEST_F(DataAnalyticsManagerTest, StartUpStepsAndBattlesDriveTheSdkHooks) {
    DataAnalyticsManager::OnGameInit(1);
    DataAnalyticsManager::OnGameInit(6);
    DataAnalyticsManager::OnGameInit(7);
    // Three start-up steps are reported, but each of the two hooks may fire only once.
    EXPECT_EQ(LogCount("GameEvent: OnGameLoadingShow"), 1);
    EXPECT_EQ(LogCount("GameEvent: OnGameAppShow"), 1);
    DataAnalyticsManager::StartBattle(3, 0);
    EXPECT_TRUE(LogContains("GameEvent: OnGameLevelStart=3"));
    DataAnalyticsManager::EndBattle(12, 5000000000LL, true);
    // 5000000000 - 4294967296 = 705032704. The event itself carries the full power; only this hook
    // gets the shortened number.
    EXPECT_TRUE(LogContains("GameEvent: OnGameLevelFinished=12,705032704"));  // the power's low 32 bits
    DataAnalyticsManager::EndBattle(12, 7, false);
    // 7 fits into 32 bits and passes unchanged. A lost battle goes to the fail hook instead of the
    // finished one.
    EXPECT_TRUE(LogContains("GameEvent: OnGameLevelFail=12,7"));
}

TEST_F(DataAnalyticsManagerTest, NetworkKindAndSceneNumbers) {
    // Must come before the report, because the event states the network kind of the installed
    // platform.
    engine::Platform::Install(std::make_shared<CarrierPlatform>());
    DataAnalyticsManager::OnGameInit(2);
    EXPECT_EQ(sdk->events.back().second, R"({"initid":2,"initname":"初始化时间","network":"移动网络"})");
    EXPECT_EQ(DataAnalyticsManager::GetRitSceneDescribe("分享"), "12");
    // An unknown position falls back to scene 3, and the position type below is the same general
    // one for an unknown name.
    EXPECT_EQ(DataAnalyticsManager::GetRitSceneDescribe("未知"), "3");
    EXPECT_EQ(DataAnalyticsManager::GetPositionType("x"), "多倍奖励");
}

}  // namespace
