/*
 * Exercises the duel manager frame by frame: start-up, holding the duellists on their markers,
 * choosing the winner, sliding the loser away and asking for the result dialog, then opening the
 * stage and creating units. The fight tests call Fight() and then step BattleUpdate, reading
 * positions from mStage and requests from mDialogs and mLoads. The frame that ends a duel only
 * records the result and leaves the over timer at 0; the delay is counted from the frame after it,
 * so the step counts here depend on that order.
 */
#include "battle/manager/PkManager.h"

#include <gtest/gtest.h>

#include "DuelFixture.h"
#include "battle/units/BattleWorld.h"
#include "framework/Constant.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

using Camp = BattleObjectCampType;

// Counts its frame steps.
class PkCountingObject : public BattleBaseObjectData {
  public:
    void BattleUpdate(float) override { ++updates; }
    int updates = 0;
};

// At this step 120 frames make about 2 s of duel time and 30 frames half a second.
constexpr float kPkDt = 1.0f / 60.0f;

using PkManagerTest = DuelTest;

// The fields are set to values a fresh duel would not have, so that a kept value can be told from
// a reset one: the rate stays 1.5 while the skill key falls from 7 to 1. The duel's rate also
// differs from the chapter manager's 1.2, which shows that the two do not share it.
TEST_F(PkManagerTest, InitClearsAutoFightAndKeepsRateResultAndEndTimer) {
    BattleManager::Instance().OpenAutoFight();
    Pk().mIsAutoFight = true;
    Pk().mBattleTimeRate = 1.5f;
    Pk().mBattleResult = 0;
    Pk().mBattleOverTimer = PkManager::kResultRequested;
    Pk().uniqueSkillKey = 7;
    Pk().Init();
    EXPECT_FALSE(Pk().mIsAutoFight);
    EXPECT_FLOAT_EQ(Pk().mBattleTimeRate, 1.5f);
    EXPECT_EQ(Pk().mBattleResult, 0);
    EXPECT_FLOAT_EQ(Pk().mBattleOverTimer, PkManager::kResultRequested);
    EXPECT_EQ(Pk().uniqueSkillKey, 1);
    EXPECT_EQ(Pk().mBattleState, BattleState::BATTLE_START);
    EXPECT_EQ(Pk().mBattleStartState, 1);
    EXPECT_TRUE(Pk().mIsInitFinish);
    // The chapter manager keeps its own flag and speed across the duel.
    EXPECT_TRUE(BattleManager::Instance().mIsAutoFight);
    EXPECT_FLOAT_EQ(BattleManager::Instance().mBattleTimeRate, 1.2f);
}

TEST_F(PkManagerTest, WhileADuelRunsTheSharedCodeReachesTheDuelManager) {
    EXPECT_EQ(&BattleWorld::Switched(), static_cast<BattleWorld*>(&Pk()));
    EXPECT_EQ(&BattleWorld::Chapter(), static_cast<BattleWorld*>(&BattleManager::Instance()));
    // Switched() follows this flag on every call, so clearing it sends the shared code back to the
    // chapter manager at once.
    mRunning->IsPkFight = false;
    EXPECT_EQ(&BattleWorld::Switched(), static_cast<BattleWorld*>(&BattleManager::Instance()));
}

TEST_F(PkManagerTest, BeforeInitAndWhilePreparingNoObjectSteps) {
    // The manager takes ownership; the returned pointer is borrowed and stays valid only while the
    // manager keeps the object.
    auto* counter = Pk().AddObject(std::make_unique<PkCountingObject>());
    Pk().mIsInitFinish = false;
    Pk().BattleUpdate(kPkDt);
    EXPECT_EQ(Pk().mBattleStartState, 1);
    Pk().mIsInitFinish = true;
    // Half a second is enough for the start state to climb from 1 to 4 but not to reach the fight,
    // so the counter must still be 0.
    for (int i = 0; i < 30; ++i) Pk().BattleUpdate(kPkDt);
    EXPECT_EQ(counter->updates, 0);
    EXPECT_EQ(Pk().mBattleStartState, 4);
    EXPECT_EQ(Pk().mBattleState, BattleState::BATTLE_START);
}

TEST_F(PkManagerTest, AKnockedBackDuellistIsBackOnItsMarkerNextFightFrame) {
    MakeDuellists();
    Fight();
    BattleUnitObjectData* player = mStage->mPlayerData;
    BattleUnitObjectData* enemy = mStage->mEnemyData;
    // Both ways of moving a unit are tried, and the fight step has to undo either one by restoring
    // x and y.
    player->SetPos({1.5f, -6, 0.25f});
    enemy->ChangePosWithOutZ({-2, 1.5f, 0});
    Pk().BattleUpdate(kPkDt);
    EXPECT_FLOAT_EQ(player->Pos().x, 0);
    EXPECT_FLOAT_EQ(player->Pos().y, -3.5f);
    EXPECT_FLOAT_EQ(enemy->Pos().x, 0);
    EXPECT_FLOAT_EQ(enemy->Pos().y, 3.5f);
    EXPECT_EQ(Pk().mBattleState, BattleState::COMMON);
}

TEST_F(PkManagerTest, MissingDuellistRecordsAreSkippedWhileFightingAndSliding) {
    mStage->mEnemyData = Pk().CreateEnemyData();
    Fight();
    // The player's record is still loading: no living player, so the duel ends at once.
    Pk().BattleUpdate(kPkDt);
    EXPECT_FLOAT_EQ(mStage->mEnemyData->Pos().y, 3.5f);
    EXPECT_EQ(Pk().mBattleState, BattleState::BATTLE_OVER);
    EXPECT_EQ(Pk().mBattleResult, 0);
    // These steps cover about 2.17 s, past the result delay, so the slide and the dialog request
    // both run with the player's record absent.
    for (int i = 0; i < 130; ++i) Pk().BattleUpdate(kPkDt);
    EXPECT_FLOAT_EQ(mStage->mEnemyData->Pos().y, 3.5f) << "the living enemy stays";
    EXPECT_EQ(mDialogs.size(), 1u);
    // Without a stage at all the fight step pins nobody and still ends.
    Pk().Init();
    // Init keeps the result, which is still 0 from the first half, so the 1 expected below can
    // only come from this second fight, where a player lives and no enemy exists.
    Pk().mScene = {};
    Pk().CreatePlayerData();
    Fight();
    Pk().BattleUpdate(kPkDt);
    EXPECT_EQ(Pk().mBattleResult, 1);
}

// With nobody left on either side both end conditions hold, and the missing enemy outweighs the
// missing player. Testing for a loss first would turn this into a 0.
TEST_F(PkManagerTest, BothDuellistsFallingInOneFrameIsAWin) {
    MakeDuellists();
    Fight();
    // One frame with both alive shows that the deaths below, and not the start of the fight, end
    // the duel.
    Pk().BattleUpdate(kPkDt);
    mStage->mPlayerData->Dead();
    mStage->mEnemyData->Dead();
    Pk().BattleUpdate(kPkDt);
    EXPECT_EQ(Pk().mBattleState, BattleState::BATTLE_OVER);
    EXPECT_TRUE(Pk().mIsGameOver);
    EXPECT_EQ(Pk().mBattleResult, 1);
    EXPECT_FLOAT_EQ(Pk().mBattleOverTimer, 0);
    EXPECT_TRUE(mDialogs.empty()) << "the result waits two seconds";
}

// The first over frame on which the accumulated duel time reaches the delay, and that time.
std::pair<int, float> PkFramesToResult(float dt) {
    // Adds in float just as a running timer does, instead of dividing the delay by dt, because
    // rounding can move the crossing by a frame. With a delay of 2 and a dt of 0.5 it returns 4
    // frames and 2.0.
    float timer = 0;
    int frames = 0;
    while (timer < PkManager::kResultDelay) {
        timer += dt;
        ++frames;
    }
    return {frames, timer};
}

TEST_F(PkManagerTest, ResultDialogOnceTwoSecondsAfterTheEndWhileTheLoserSlides) {
    // Inserted with 42 before 7, so the expected 42 means the first mantis added and not the
    // lowest id.
    UserModel::Instance().mMyMantisInfos[42].uid = 42;
    UserModel::Instance().mMyMantisInfos[7].uid = 7;
    BattleChapterData setUp;
    setUp.chapterID = 20003;
    setUp.battleType = BattleType::OneByOne;
    mStage->mSetUp = setUp;
    MakeDuellists();
    Fight();
    Pk().BattleUpdate(kPkDt);
    mStage->mEnemyData->Dead();
    Pk().BattleUpdate(kPkDt);  // the end frame
    const auto [frames, timer] = PkFramesToResult(kPkDt);
    // Starts at 1 to run one step fewer than needed, which leaves the crossing of the delay to the
    // single step after the check.
    for (int i = 1; i < frames; ++i) Pk().BattleUpdate(kPkDt);
    EXPECT_TRUE(mDialogs.empty()) << "one frame before the delay";
    Pk().BattleUpdate(kPkDt);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_NEAR(mStage->mEnemyData->Pos().y, 3.5f - PkManager::kDeadSlideSpeed * timer, 1e-3);
    // 40 units, give or take the frame that crosses the delay.
    EXPECT_NEAR(3.5f - mStage->mEnemyData->Pos().y, 40, PkManager::kDeadSlideSpeed * kPkDt + 1e-3f);
    EXPECT_FLOAT_EQ(mStage->mPlayerData->Pos().y, -3.5f) << "the winner stays where it was pinned";
    EXPECT_FLOAT_EQ(Pk().mBattleOverTimer, PkManager::kResultRequested);
    const auto& [dialog, p] = mDialogs[0];
    EXPECT_EQ(dialog, Constant::ChapterEndDialog);
    EXPECT_TRUE(std::any_cast<bool>(p.at("isWin")));
    // The first mantis of the collection, not the duellist.
    EXPECT_EQ(std::any_cast<int64_t>(p.at("mantisUid")), 42);
    EXPECT_EQ(std::any_cast<int>(p.at("chapterID")), 20003);
    EXPECT_EQ(std::any_cast<BattleType>(p.at("battleType")), BattleType::OneByOne);
    // Five more seconds would request the dialog again if the timer did not stay at
    // kResultRequested.
    for (int i = 0; i < 300; ++i) Pk().BattleUpdate(kPkDt);
    EXPECT_EQ(mDialogs.size(), 1u);
}

TEST_F(PkManagerTest, ALostDuelWithNoMantisLeftReportsTheAbsentId) {
    MakeDuellists();
    Fight();
    mStage->mPlayerData->Dead();
    // The first step ends the duel and the other 199 last about 3.3 s, well past the delay.
    for (int i = 0; i < 200; ++i) Pk().BattleUpdate(kPkDt);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(mDialogs[0].second.at("isWin")));
    EXPECT_EQ(std::any_cast<int64_t>(mDialogs[0].second.at("mantisUid")), -1);
    // A beaten player slides towards lower y, as a beaten enemy does; 39 leaves one unit of slack
    // on the 40 unit slide.
    EXPECT_LT(mStage->mPlayerData->Pos().y, -3.5f - 39);
}

TEST_F(PkManagerTest, OpenPkSceneMarksTheDuelAndPreloadsEveryTalentSkillWithDuplicates) {
    auto talent = [](const std::string& id, const std::string& skill) {
        Static_Talent_t row;
        row.ID = id;
        row.SkillConfig = skill;
        StaticDataInterface::Talent.mDatas.insert_or_assign(id, row);
    };
    // Emptied first so that only these four rows add to the list: an empty skill and "0" both mean
    // none, while the repeated XuanFeng must be listed twice.
    StaticDataInterface::Talent.mDatas.clear();
    talent("T1", "XuanFeng");
    talent("T2", "");
    talent("T3", "0");
    talent("T4", "XuanFeng");
    // Lowered so that the check below proves OpenPkScene itself raises it.
    mRunning->IsPkFight = false;
    BattleChapterData setUp;
    setUp.chapterID = 20002;
    Pk().OpenPkScene(setUp);
    EXPECT_TRUE(mRunning->IsPkFight);
    ASSERT_EQ(mLoads.size(), 1u);
    const Load& load = mLoads[0];
    EXPECT_EQ(load.scene, "PkScene");
    EXPECT_FALSE(load.autoHideMask);
    ASSERT_TRUE(load.parameters);
    EXPECT_EQ(std::any_cast<BattleChapterData>(load.parameters->at("battleData")).chapterID, 20002);
    // The four fixed skills come first, then one path for each talent with a skill, built from its
    // SkillConfig.
    const std::vector<std::string> expected = {
        "Common/Data/Skill/Skill_NormalAttack.asset", "Common/Data/Skill/Skill_NormalAttack2.asset",
        "Common/Data/Skill/Skill_CommonShoot.asset",  "Common/Data/Skill/Skill_NormalAttack_1v1.asset",
        "Common/Data/Skill/Skill_XuanFeng.asset",     "Common/Data/Skill/Skill_XuanFeng.asset",
    };
    EXPECT_EQ(load.preload, expected);
}

TEST_F(PkManagerTest, BlankDuellistsAreRandomGouUnitsOnTheirHalves) {
    struct Case {
        BattleUnitObjectData* (PkManager::*make)();
        Camp camp;
        float minY, maxY;
    };
    for (const Case& c : {Case{&PkManager::CreatePlayerData, Camp::PLAYER, -6, -5},
                          Case{&PkManager::CreateEnemyData, Camp::ENEMY, 5, 6}}) {
        // Unit and position are random, so the ranges are checked over 20 draws for each side.
        for (int i = 0; i < 20; ++i) {
            BattleUnitObjectData* unit = (Pk().*c.make)();
            EXPECT_TRUE(unit->mUnitId == "gou1" || unit->mUnitId == "gou2") << unit->mUnitId;
            EXPECT_EQ(unit->mCampType, c.camp);
            EXPECT_EQ(unit->mBaseType, BattleBaseObjectType::UNIT);
            EXPECT_GE(unit->Pos().x, -4);
            EXPECT_LE(unit->Pos().x, 4);
            EXPECT_GE(unit->Pos().y, c.minY);
            EXPECT_LE(unit->Pos().y, c.maxY);
        }
    }
    EXPECT_FLOAT_EQ(Pk().GetCurCameraOrthographicSize(), 9);
}

TEST_F(PkManagerTest, ASummonByConfigIsAnEnemyClampedIntoTheStageWithNoView) {
    struct Case {
        engine::Vector3 asked, placed;
    };
    // The stage limits are 5 in x and 8 in y either way: (9, -20) lands on (5, -8), while (1, 2)
    // is inside and stays.
    for (const Case& c :
         {Case{{9, -20, 0}, {5, -8, 0}}, Case{{-7, 12, 0}, {-5, 8, 0}}, Case{{1, 2, 0}, {1, 2, 0}}}) {
        // std::any keeps the exact type, so a bare literal would be stored as a const char* and
        // could not be cast to std::string.
        std::map<std::string, std::any> config{{"EnemyId", std::string("Enemy_1")}, {"Position", c.asked}};
        Pk().CreateEnemyUnitByConfig(config);
        ASSERT_FALSE(mStage->mAskedViews.empty());
        BattleUnitObjectData* unit = mStage->mAskedViews.back();
        EXPECT_EQ(unit->mUnitId, "Enemy_1");
        EXPECT_EQ(unit->mCampType, Camp::ENEMY);
        EXPECT_FLOAT_EQ(unit->Pos().x, c.placed.x);
        EXPECT_FLOAT_EQ(unit->Pos().y, c.placed.y);
    }
    // A config without an EnemyId creates nothing: the result is null and a log line reports it.
    EXPECT_EQ(Pk().CreateEnemyDataByConfig({{"Position", engine::Vector3{}}}), nullptr);
    EXPECT_TRUE(LogContains("擂台召唤配置不完整"));
}

}  // namespace
