/*
 * Checks a summon skill by recording the requests it makes for enemy units, and checks separately
 * that summon assets name existing enemy rows. The execution is fed frames of 0.125 s and calls
 * CreateEnemyUnitByConfig on the bound world; SummonRecordingWorld unpacks each request into
 * mAsked instead of building a unit, so the tests can read count, place and caster. The last test
 * leaves the battle aside and passes small JSON assets through the loader to CheckSummons.
 */
#include "battle/skills/BattleCommonSummonExecution.h"

#include <gtest/gtest.h>

#include "game/battle/FakeBattleWorld.h"
#include "skill_assets/SkillAssetValidator.h"
#include "skill_assets/SkillConfig_CommonSummon.h"
#include "skill_assets/SkillDataObject.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"

namespace {

// A battle that keeps the summons asked of it.
class SummonRecordingWorld : public FakeBattleWorld {
  public:
    struct Asked {
        std::string enemyId;
        engine::Vector3 position;
        BattleUnitObjectData* creater;
        float scale;
    };
    // at and any_cast both throw on a mismatch, so a request must carry these four keys with
    // exactly these types: the scale as a float, not a double, and the caster as a
    // BattleUnitObjectData*, not a derived pointer.
    void CreateEnemyUnitByConfig(const std::map<std::string, std::any>& config) override {
        mAsked.push_back({std::any_cast<std::string>(config.at("EnemyId")),
                          std::any_cast<engine::Vector3>(config.at("Position")),
                          std::any_cast<BattleUnitObjectData*>(config.at("Creater")),
                          std::any_cast<float>(config.at("ChapterValueScale"))});
    }
    std::vector<Asked> mAsked;
};

class BattleCommonSummonExecutionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        // A caster at z 2 gives the z 0 checks their force: a position copied from the caster
        // would show.
        mCaster = mWorld.AddUnit(BattleObjectCampType::ENEMY, {3, 4, 2});
        mConfig.mBehindShakeTime = 0;
        mConfig.mSummonDelayTime = 0.25f;
        mConfig.mNeedTime = 0.5f;
    }
    void Start() {
        mExecution.InitByConfig(mConfig, 1);
        mExecution.mCreater = mCaster;
        mExecution.StartExecution();
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) mExecution.BattleUpdate(0.125f);
    }
    CommonSummonConfig Entry(const char* id, float x, float y) {
        CommonSummonConfig entry;
        entry.mEnemyId = id;
        entry.mOffsetX = x;
        entry.mOffsetY = y;
        return entry;
    }

    SummonRecordingWorld mWorld;
    BattleUnitObjectData* mCaster = nullptr;
    SkillConfig_CommonSummon mConfig;
    BattleCommonSummonExecution mExecution;
};

TEST_F(BattleCommonSummonExecutionTest, FixedEntriesComeAtTheCasterPlusTheirOffsetsAtZ0AfterTheDelay) {
    // Caster (3, 4) plus (1, -1) gives (4, 3), and plus (-2, 0.5) gives (1, 4.5).
    mConfig.mSummons = {Entry("Boss1", 1, -1), Entry("Boss2", -2, 0.5f)};
    Start();
    Step(2);  // enters the execute stage, then 0.125 s
    EXPECT_TRUE(mWorld.mAsked.empty());
    Step(1);  // 0.25 s: the delay is reached
    ASSERT_EQ(mWorld.mAsked.size(), 2u);
    const engine::Vector3 expected[] = {{4, 3, 0}, {1, 4.5f, 0}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(mWorld.mAsked[i].position.x, expected[i].x);
        EXPECT_FLOAT_EQ(mWorld.mAsked[i].position.y, expected[i].y);
        EXPECT_FLOAT_EQ(mWorld.mAsked[i].position.z, 0);
        EXPECT_EQ(mWorld.mAsked[i].creater, mCaster);
        EXPECT_FLOAT_EQ(mWorld.mAsked[i].scale, 1);
    }
    EXPECT_EQ(mWorld.mAsked[1].enemyId, "Boss2");
    Step(1);
    EXPECT_FALSE(mExecution.IsFinish());
    Step(1);  // 0.5 s: finished from the execute stage
    EXPECT_TRUE(mExecution.IsFinish());
    EXPECT_EQ(mWorld.mAsked.size(), 2u) << "one batch";
}

TEST_F(BattleCommonSummonExecutionTest, RandomModeSummonsTheFirstEntryAroundTheFieldOrigin) {
    mConfig.mIsRandomSummonMode = true;
    mConfig.mRandomSummonRange = 2;
    mConfig.mRandomSummonNum = 10;
    // The first entry's offset of 50 would break the bounds below if random mode used it, and
    // points around the caster at y 4 would lie from 2 to 6. The bounds are checked per axis, so
    // they describe a square, not a circle.
    mConfig.mSummons = {Entry("Boss1", 50, 50), Entry("Boss2", 0, 0)};
    Start();
    Step(3);
    ASSERT_EQ(mWorld.mAsked.size(), 10u);
    for (const SummonRecordingWorld::Asked& asked : mWorld.mAsked) {
        EXPECT_EQ(asked.enemyId, "Boss1");
        EXPECT_LE(std::fabs(asked.position.x), 2);
        EXPECT_LE(std::fabs(asked.position.y), 2);
        EXPECT_FLOAT_EQ(asked.position.z, 0);
    }
}

TEST_F(BattleCommonSummonExecutionTest, RandomModeWithoutEntriesSummonsNothingAndSaysSo) {
    mConfig.mIsRandomSummonMode = true;
    Start();
    // Five frames are the entering frame plus 0.5 s, so the skill runs to its normal end with
    // nothing to summon.
    Step(5);
    EXPECT_TRUE(mWorld.mAsked.empty());
    EXPECT_TRUE(LogContains("随机召唤没有召唤条目"));
    EXPECT_TRUE(mExecution.IsFinish());
}

}  // namespace

namespace {

class SummonAssetCheckTest : public testing_support::EngineTest {};

TEST_F(SummonAssetCheckTest, SummonsMustNameEnemyRowsAndRandomModeNeedsAnEntry) {
    testing_support::UseShippedTables();
    struct Case {
        const char* name;
        const char* config;
        const char* problem;  // empty: sound
    };
    // An entry of {} keeps its default enemy id, gou1, and is checked like one written out.
    const Case cases[] = {
        {"fixed, a real row", R"("mSummons": [{"mEnemyId": "Boss1"}])", ""},
        {"random, a real row", R"("mIsRandomSummonMode": true, "mSummons": [{"mEnemyId": "Boss1"}])", ""},
        {"a row the table lacks", R"("mSummons": [{"mEnemyId": "Nobody"}])", "Enemy 表中不存在：Nobody"},
        {"the default entry names a row of its own", R"("mSummons": [{}])", "不存在：gou1"},
        {"random without entries", R"("mIsRandomSummonMode": true)", "mSummons 为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's fragment goes in right after the class and its comma, so it must not be empty
        // or begin with a comma.
        const std::string json =
            std::string(R"({"SkillTemplateConfig": {"class": "SkillConfig_CommonSummon", )") + c.config +
            "}}";
        const auto asset = Vorn::Combat::SkillDataObject::Load("Skill_Summon.asset", json);
        Vorn::Combat::SkillAssetValidator::Report report;
        Vorn::Combat::SkillAssetValidator::CheckSummons("Skill_Summon.asset", *asset, report);
        if (*c.problem == 0) {
            EXPECT_TRUE(report.errors.empty());
        } else {
            // An assertion, since errors[0] must not be read from an empty list; it also holds the
            // check to one error per bad asset.
            ASSERT_EQ(report.errors.size(), 1u);
            EXPECT_NE(report.errors[0].find(c.problem), std::string::npos) << report.errors[0];
        }
    }
}

}  // namespace
