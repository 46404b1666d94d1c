/*
 * Drives the wave sequence and battlefield effects of the chapter manager and the duel manager
 * through the same tests. The fixture adds waves, enemies and effects straight to the manager
 * under test, and the cases then set its public counters and flags to reach a state without
 * playing up to it. BattleProcessUpdate moves the wave sequence: a finished wave begins a wait,
 * and the end of the wait starts the next wave if there is one. Battlefield executions are stepped
 * by a separate call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/BattleEffectObjectData.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/PkManager.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleUnitObjectData.h"
#include "model/MantisAttributes.h"
#include "support/EngineTest.h"

namespace {

// The wave driver and the battlefield effects are one implementation for both managers; every case
// runs on each.
template <typename Manager>
class WaveDriverTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Unit records need the chapter world bound, in a duel too.
        BattleManager::Instance().Init();
        // For BattleManager this is a second Init of the same instance; for PkManager it prepares
        // the duel's own manager.
        M().Init();
    }
    static BattleEffectObjectData* AddEffect(bool needReturn) {
        auto effect = std::make_unique<BattleEffectObjectData>();
        effect->Init();
        effect->mIsNeedReturn = needReturn;
        // The manager takes ownership; the pointer handed back is for looking at the effect and
        // lives no longer than the manager's object.
        return M().AddObject(std::move(effect));
    }
    static Manager& M() { return Manager::Instance(); }
    // A listed wave of a number, started or not, with the given JSON.
    static BattleWaveData& AddWave(int id, const char* json = R"({"ExecuteList": []})") {
        auto wave = std::make_unique<BattleWaveData>();
        wave->Init(id, nlohmann::json::parse(json));
        // The list holds pointers, so the reference returned is to the wave itself and stays valid
        // when later waves make the list grow. Tests keep such references across further calls.
        return *M().mBattleWaveDataList.emplace_back(std::move(wave));
    }
    // Type and camp are set by hand because no summon runs here; the enemy camp is what makes the
    // unit hold up the end of a wave.
    static BattleUnitObjectData* AddEnemy() {
        auto unit = std::make_unique<BattleUnitObjectData>();
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = BattleObjectCampType::ENEMY;
        return M().AddObject(std::move(unit));
    }
};

using Managers = ::testing::Types<BattleManager, PkManager>;
// Inside the typed tests the base class depends on the type parameter, so fixture members have to
// be reached through TestFixture:: or this->.
TYPED_TEST_SUITE(WaveDriverTest, Managers);

// The current wave number is 1 after Init. Two waves share that number and the one added later is
// found; a number with no wave gives null.
TYPED_TEST(WaveDriverTest, WavesAreFoundByNumberTheLastOneWinning) {
    auto& m = TestFixture::M();
    EXPECT_EQ(m.GetWaveDataById(1), nullptr);
    TestFixture::AddWave(1);
    BattleWaveData& later = TestFixture::AddWave(1);
    BattleWaveData& second = TestFixture::AddWave(2);
    EXPECT_EQ(m.GetWaveDataById(1), &later);
    EXPECT_EQ(m.GetCurWaveData(), &later);
    EXPECT_EQ(m.GetNextWaveData(), &second);
    EXPECT_EQ(m.GetWaveDataById(3), nullptr);
    m.mMaxWave = 2;
    EXPECT_FALSE(m.IsLastWave());
    m.mCurWave = 2;
    EXPECT_TRUE(m.IsLastWave());
}

// The conditions are changed one at a time, so each expectation has a single cause. Wave number 0
// and the continue flag allow the next wave even though no wave is listed yet.
TYPED_TEST(WaveDriverTest, TheCurrentWaveIsDoneByItsLengthOrByItsLastEnemyButABossWaveNever) {
    auto& m = TestFixture::M();
    EXPECT_FALSE(m.IsNeedStartNextWave()) << "no wave 1";
    m.mCurWave = 0;
    EXPECT_TRUE(m.IsNeedStartNextWave());
    m.mCurWave = 1;
    m.mIsContinueBattleWave = true;
    EXPECT_TRUE(m.IsNeedStartNextWave());
    m.mIsContinueBattleWave = false;

    // Nothing steps this wave, so its execution stays unfinished until FinishExecute is called,
    // and its timer holds just what the test writes.
    BattleWaveData& wave = TestFixture::AddWave(
        1, R"({"MaxDurationTime": 5, "ExecuteList": [{"ExecuteType": "AppointEnemy"}]})");
    EXPECT_FALSE(m.IsNeedStartNextWave()) << "its execution runs and its time is not up";
    wave.mWaveTimer = 5;
    EXPECT_TRUE(m.IsNeedStartNextWave()) << "its length is reached";
    wave.mWaveTimer = 0;
    wave.mBattleWaveExecuteDataList[0].FinishExecute();
    EXPECT_TRUE(m.IsNeedStartNextWave()) << "all finished and no enemy";
    TestFixture::AddEnemy();
    EXPECT_FALSE(m.IsNeedStartNextWave()) << "an enemy still stands";
    wave.mWaveType = "Boss";
    // The full length is set again because it would end a normal wave; the refusal below therefore
    // comes from the wave type.
    wave.mWaveTimer = 5;
    EXPECT_FALSE(m.IsNeedStartNextWave()) << "a boss wave never moves on by itself";
}

// Wave 1 is over at once: the wait of 1.5 s begins, then wave 2 starts and the kill count resets.
TYPED_TEST(WaveDriverTest, TheDriverWaitsThenStartsTheNextWave) {
    auto& m = TestFixture::M();
    TestFixture::AddWave(1).WaveStart();
    BattleWaveData& second = TestFixture::AddWave(2);
    m.mMaxWave = 2;
    m.mCurWaveAlreadyKillEnemyNum = 4;
    // The step that finds the wave over still counts in the wave timer, giving 0.5, and leaves the
    // wait at 1.5 s. The next steps of 1.0 and 0.5 s use it up exactly, and wave 2 starts in the
    // second of them.
    m.BattleProcessUpdate(0.5f);
    EXPECT_TRUE(m.mIsWaitNextWave);
    EXPECT_FLOAT_EQ(m.mWaitNextTimer, 1.5f);
    EXPECT_FLOAT_EQ(m.mWaveTimer, 0.5f);
    m.BattleProcessUpdate(1.0f);
    EXPECT_EQ(m.mCurWave, 1);
    EXPECT_FLOAT_EQ(m.mWaveTimer, 0.5f) << "a waiting frame does nothing else";
    m.BattleProcessUpdate(0.5f);
    EXPECT_FALSE(m.mIsWaitNextWave);
    EXPECT_EQ(m.mCurWave, 2);
    EXPECT_TRUE(second.mIsStart);
    EXPECT_EQ(m.mCurWaveAlreadyKillEnemyNum, 0);

    // At the last wave the wait ends without a start; while the line attack runs nothing moves.
    m.BattleProcessUpdate(0.1f);
    // Wave 2 has no executions, so the 0.1 s step already begins a wait, and 2.0 s outlasts it.
    // With mMaxWave at 2 the number stays. The wave's timer keeps 0.1, since neither the waiting
    // frame nor the line attack frame reaches it.
    m.BattleProcessUpdate(2.0f);
    EXPECT_EQ(m.mCurWave, 2);
    m.SetBattleState(BattleState::LINE_ATTACK);
    m.BattleProcessUpdate(1.0f);
    EXPECT_FLOAT_EQ(second.mWaveTimer, 0.1f);
}

// The flag serves one start: it is cleared, and the count of 3 survives where a normal start sets
// it to 0. The number advances although no wave 2 is listed.
TYPED_TEST(WaveDriverTest, AContinuedWaveKeepsItsKillCount) {
    auto& m = TestFixture::M();
    m.mIsContinueBattleWave = true;
    m.mCurWaveAlreadyKillEnemyNum = 3;
    m.StartNextWave();
    EXPECT_EQ(m.mCurWave, 2);
    EXPECT_FALSE(m.mIsContinueBattleWave);
    EXPECT_EQ(m.mCurWaveAlreadyKillEnemyNum, 3);
}

// The first wave of the tutorial chapter (0) takes nothing back; any other wave end does.
TYPED_TEST(WaveDriverTest, AWaveEndCallsBackReturnableEffectsExceptInTheFirstTutorialWave) {
    auto& m = TestFixture::M();
    BattleEffectObjectData* coin = TestFixture::AddEffect(true);
    const BattleEffectObjectData* spark = TestFixture::AddEffect(false);
    m.mCurWave = 0;
    m.mCurSelectChapter = 0;
    m.BattleProcessUpdate(0.1f);
    EXPECT_TRUE(coin->mIsReturning) << "wave 0 of chapter 0 is not the first wave";
    coin->mIsReturning = false;
    // The wave end above began a wait, and a waiting frame does nothing else, so the flag is
    // cleared to let the next step reach a wave end again.
    m.mIsWaitNextWave = false;
    m.mCurWave = 1;
    // No wave 1 is listed, so without this flag the manager would see no wave end and the check
    // below would prove nothing.
    m.mIsContinueBattleWave = true;
    m.BattleProcessUpdate(0.1f);
    EXPECT_FALSE(coin->mIsReturning);
    m.mIsWaitNextWave = false;
    m.mCurSelectChapter = 3;
    m.BattleProcessUpdate(0.1f);
    EXPECT_TRUE(coin->mIsReturning);
    EXPECT_FALSE(spark->mIsReturning);
    EXPECT_TRUE(this->LogContains("RecoverAllReward RecoverAllReward RecoverAllReward"));
}

// Counts its steps.
class WaveCountingExecution : public BattleExecution {
  public:
    void StartExecution() override { ++starts; }
    void BattleUpdate(float) override { ++steps; }
    int starts = 0;
    int steps = 0;
};

TYPED_TEST(WaveDriverTest, BattlefieldExecutionsStartAndRunEveryFrame) {
    auto& m = TestFixture::M();
    auto execution = std::make_unique<WaveCountingExecution>();
    // The manager takes over the execution, so its address is kept before the move in order to
    // read the counters later.
    WaveCountingExecution* added = execution.get();
    m.AddBattlefieldExecution(std::move(execution));
    EXPECT_EQ(added->starts, 1);
    m.UpdateBattlefieldExecutionList(0.1f);
    m.UpdateBattlefieldExecutionList(0.1f);
    EXPECT_EQ(added->steps, 2);
}

TYPED_TEST(WaveDriverTest, APerUnitEffectIsKeptAndChangesNoUnit) {
    auto& m = TestFixture::M();
    // The same rule is checked for an effect looked up by id and for one built by hand: it is
    // stored, but no execution is made.
    m.AddBattlefieldEffectById("FieldFog");
    ASSERT_EQ(m.mBattlefieldEffectDataList.size(), 1u);
    EXPECT_EQ(m.mBattlefieldEffectDataList[0]->mBattlefieldEffectId, "FieldFog");
    EXPECT_TRUE(m.mBattlefieldExecutionList.empty());
    auto effect = std::make_unique<BattlefieldEffectData>();
    effect->mBattlefieldEffectType = BattlefieldEffectType::UnitEffect;
    effect->mCampType = BattleObjectCampType::ENEMY;
    effect->mAttributeType = "101";
    effect->mAttributeUp = "50";
    m.AddBattlefieldEffect(std::move(effect));
    EXPECT_TRUE(m.mBattlefieldExecutionList.empty());
    BattleUnitObjectData* unit = TestFixture::AddEnemy();
    const AttributeType types[] = {MantisAttributes::Attack, MantisAttributes::MaxHp,
                                   MantisAttributes::MoveSpeed};
    // The values are compared exactly with those read before, so even a tiny change by the effect
    // would show.
    std::vector<float> before;
    for (AttributeType type : types) before.push_back(unit->Attribute(type));
    unit->DealAllBattlefielsEffect();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(unit->Attribute(types[i]), before[i]);
    EXPECT_EQ(m.GetBattleObjectList().size(), 1u);
}

// The owner of a battlefield execution stands outside the object list, in the effect's camp; a
// skill that is not in the cache makes no execution.
TYPED_TEST(WaveDriverTest, ABattlefieldExecutionsOwnerIsNoListedUnit) {
    auto& m = TestFixture::M();
    auto effect = std::make_unique<BattlefieldEffectData>();
    effect->mBattlefieldEffectType = BattlefieldEffectType::BattlefieldExecution;
    effect->mCampType = BattleObjectCampType::ENEMY;
    effect->mSkill = "NoSuchFieldSkill";
    effect->mUnit = "gou1";
    m.AddBattlefieldEffect(std::move(effect));
    // The effect stays listed even though its skill could not be found; only the execution is left
    // out.
    EXPECT_EQ(m.mBattlefieldEffectDataList.size(), 1u);
    EXPECT_TRUE(m.mBattlefieldExecutionList.empty());
    EXPECT_TRUE(m.GetBattleObjectList().empty());
    EXPECT_TRUE(this->LogContains("cData.CampType ==== ENEMY"));

    // Asking for the owner directly still gives a unit, with its id taken from the effect's mUnit,
    // and the object list stays empty.
    const BattleUnitObjectData* owner = m.GetBattlefieldUnit(*m.mBattlefieldEffectDataList[0]);
    EXPECT_EQ(owner->mUnitId, "gou1");
    EXPECT_TRUE(m.GetBattleObjectList().empty());
}

}  // namespace
