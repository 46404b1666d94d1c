/*
 * Runs a buff skill through its stages frame by frame and reads the result off the units'
 * attributes. A test puts records into mConfig, Start hands config and caster to the execution,
 * and Step feeds it frames. Attack starts at 0 on the units made here, so what it shows afterwards
 * is what the records gave. An execution applies its records a single time, so the table tests
 * build a new one per case, clear the record list and put the checked attribute back.
 */
#include "battle/skills/BattleCommonBuffExecution.h"

#include <gtest/gtest.h>

#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleBuffData.h"
#include "game/battle_skills/RecordingBattleWorld.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_CommonBuff.h"
#include "support/EngineTest.h"

namespace {

using BuffCamp = BattleObjectCampType;

class BattleCommonBuffExecutionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mCaster = Unit(BuffCamp::PLAYER, {0, 0, 0});
        mConfig.mBehindShakeTime = 0;
        mConfig.mAfterShakeTime = 0;
        mConfig.mNeedTime = 1;
    }
    // The binding points at a member of this fixture, so it is dropped before the fixture goes
    // away.
    void TearDown() override {
        BattleWorld::UnbindAll();
        EngineTest::TearDown();
    }
    BattleUnitObjectData* Unit(BuffCamp camp, engine::Vector3 pos, float hp = 100) {
        BattleUnitObjectData* unit = mWorld.AddUnit(camp, pos);
        unit->SetAttribute(AttributeType::MaxHp, 100);
        unit->SetAttribute(AttributeType::Hp, hp);
        unit->SetAttribute(AttributeType::Attack, 0);
        return unit;
    }
    // One instant Attack record of the rule.
    AttributeBuffData& Record(EffectTargetType rule, float value = 1) {
        // The returned reference points into the config's list, so a test sets the remaining
        // fields through it before the list is cleared.
        AttributeBuffData& data = mConfig.mAttributeBuffDataList.emplace_back();
        data.mEffectTargetType = rule;
        data.mAttributeType = AttributeType::Attack;
        data.mAttributeValue = value;
        return data;
    }
    void Start(int level = 1) {
        mExecution.InitByConfig(mConfig, level);
        mExecution.mCreater = mCaster;
        mExecution.StartExecution();
    }
    // The first frame only enters the execute stage (no wind-up); the rest are execute frames.
    void Step(int n, float dt) {
        for (int i = 0; i < n; ++i) mExecution.BattleUpdate(dt);
    }
    static float AttackOf(const BattleUnitObjectData* unit) { return unit->Attribute(AttributeType::Attack); }

    RecordingBattleWorld mWorld;
    BattleUnitObjectData* mCaster = nullptr;
    SkillConfig_CommonBuff mConfig;
    BattleCommonBuffExecution mExecution;
};

TEST_F(BattleCommonBuffExecutionTest, RecordsApplyOnceStrictlyAfterTheirDelay) {
    struct Case {
        const char* name;
        float delay;
        float needTime;
        int frames;
        float dt;
        bool applied;
    };
    // With n frames the timer reaches (n - 1) * dt. For a delay of 0.25 and a dt of 0.125, three
    // frames give 0.25 and nothing happens, while four give 0.375 and the record applies. Steps of
    // 0.125 are exact in binary floats, so rounding cannot blur the equal case. In the last case a
    // single frame of 1 s passes both the delay of 0.5 and the stage length of 0.25, and the
    // record still applies.
    const Case cases[] = {
        {"delay 0: the first execute frame with time", 0, 1, 2, 0.1f, true},
        {"delay 0: an execute frame of no time is not enough", 0, 1, 2, 0, false},
        {"timer equal to the delay is not enough", 0.25f, 1, 3, 0.125f, false},
        {"the frame past the delay applies", 0.25f, 1, 4, 0.125f, true},
        {"delay beyond the stage: never", 0.5f, 0.25f, 10, 0.125f, false},
        {"one long frame carries the timer past both", 0.5f, 0.25f, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mCaster->SetAttribute(AttributeType::Attack, 0);
        mExecution = BattleCommonBuffExecution();
        mConfig.mAttributeBuffDataList.clear();
        Record(EffectTargetType::Self, 3);
        mConfig.mAttributeBuffDataTime = c.delay;
        mConfig.mNeedTime = c.needTime;
        Start();
        Step(c.frames, c.dt);
        EXPECT_EQ(mExecution.mIsAlreadyAttributeBuffData, c.applied);
        EXPECT_EQ(AttackOf(mCaster), c.applied ? 3 : 0);
        // Some unapplied cases pass their delay in these extra frames, so the check is an upper
        // bound: a second application would show 6.
        Step(10, 0.125f);
        EXPECT_LE(AttackOf(mCaster), 3) << "applied once";
    }
}

TEST_F(BattleCommonBuffExecutionTest, InstantValuesGrowByLevelAndScaleByTheCastersAttribute) {
    struct Case {
        const char* name;
        FormulaType formula;
        float step;
        int level;
        bool special;
        float expected;
    };
    // Two level steps lie between 1 and 3, so Addition gives 10 + 2 * 5 = 20 and Multiplication
    // doubles 10 twice to 40. The special case grows first and scales afterwards: 20 * 100 MaxHp =
    // 2000, where the other order would give 10 * 100 + 10 = 1010.
    const Case cases[] = {
        {"level 1 leaves the value", FormulaType::Addition, 5, 1, false, 10},
        {"Addition at level 3", FormulaType::Addition, 5, 3, false, 20},
        {"Multiplication at level 3", FormulaType::Multiplication, 2, 3, false, 40},
        {"None at level 3", FormulaType::None, 5, 3, false, 10},
        {"times the caster's MaxHp", FormulaType::Addition, 5, 3, true, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mCaster->SetAttribute(AttributeType::Attack, 0);
        mExecution = BattleCommonBuffExecution();
        mConfig.mAttributeBuffDataList.clear();
        AttributeBuffData& data = Record(EffectTargetType::Self, 10);
        data.mLevelChangeFormulaType = c.formula;
        data.mLevelChangeValue = c.step;
        data.mIsSpecialAttributeValue = c.special;
        data.mSpecialAttributeType = AttributeType::MaxHp;
        Start(c.level);
        Step(2, 0.1f);
        EXPECT_FLOAT_EQ(AttackOf(mCaster), c.expected);
    }
}

TEST_F(BattleCommonBuffExecutionTest, AnInstantHpChangeHealsUpToMaxHp) {
    struct Case {
        float hp;
        float value;
        float expected;
    };
    // 70 + 50 would be 120 and stops at the MaxHp of 100; 40 + 50 = 90 stays under the cap, and a
    // negative value takes hp away: 70 - 20 = 50.
    for (const Case& c : {Case{70, 50, 100}, Case{40, 50, 90}, Case{70, -20, 50}}) {
        SCOPED_TRACE(c.value);
        mCaster->SetAttribute(AttributeType::Hp, c.hp);
        mExecution = BattleCommonBuffExecution();
        mConfig.mAttributeBuffDataList.clear();
        Record(EffectTargetType::Self, c.value).mAttributeType = AttributeType::Hp;
        Start();
        Step(2, 0.1f);
        EXPECT_FLOAT_EQ(mCaster->Attribute(AttributeType::Hp), c.expected);
    }
}

TEST_F(BattleCommonBuffExecutionTest, TargetRulesPickTheirUnits) {
    BattleUnitObjectData* near = Unit(BuffCamp::PLAYER, {1, 0, 0}, 90);
    BattleUnitObjectData* far = Unit(BuffCamp::PLAYER, {5, 0, 0}, 20);
    BattleUnitObjectData* enemy = Unit(BuffCamp::ENEMY, {0.5f, 0, 0}, 10);
    // Hp ratios are now 0.5 for the caster, 0.9 for near, 0.2 for far and 0.1 for the enemy. The
    // enemy is the weakest and also stands inside the range of 2, so a rule that ignored the camp
    // would pick it.
    mCaster->SetAttribute(AttributeType::Hp, 50);
    struct Case {
        const char* name;
        EffectTargetType rule;
        float range;
        std::vector<BattleUnitObjectData*> reached;
    };
    // near at distance 1 is inside the range of 2 and far at 5 is outside. At range 0 even the
    // caster is left out, though its distance to itself is 0.
    const std::vector<Case> cases = {
        {"Self", EffectTargetType::Self, 0, {mCaster}},
        {"AllTeammate never holds the caster", EffectTargetType::AllTeammate, 0, {near, far}},
        {"AllTeammateInRange holds the caster", EffectTargetType::AllTeammateInRange, 2, {mCaster, near}},
        {"a range of 0 finds nobody", EffectTargetType::AllTeammateInRange, 0, {}},
        {"HeaviestInjuryTeammate: the lowest hp ratio", EffectTargetType::HeaviestInjuryTeammate, 0, {far}},
        {"a kind outside the rules", static_cast<EffectTargetType>(9), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Instant values stay on the unit, so without this reset the gains of earlier cases would
        // add up.
        for (BattleUnitObjectData* unit : {mCaster, near, far, enemy})
            unit->SetAttribute(AttributeType::Attack, 0);
        mExecution = BattleCommonBuffExecution();
        mConfig.mAttributeBuffDataList.clear();
        Record(c.rule).mEffectTargetRange = c.range;
        Start();
        Step(2, 0.1f);
        for (BattleUnitObjectData* unit : {mCaster, near, far, enemy}) {
            const bool expected = std::find(c.reached.begin(), c.reached.end(), unit) != c.reached.end();
            EXPECT_EQ(AttackOf(unit), expected ? 1 : 0) << "unit " << unit->mUniqueKey;
        }
    }
}

TEST_F(BattleCommonBuffExecutionTest, OneRandomTeammateIsAnotherUnitAndNoneWhenAlone) {
    Record(EffectTargetType::OneRandomTeammate);
    Start();
    Step(2, 0.1f);
    EXPECT_EQ(AttackOf(mCaster), 0) << "alone: nobody";

    BattleUnitObjectData* mate = Unit(BuffCamp::PLAYER, {3, 0, 0});
    mExecution = BattleCommonBuffExecution();
    Start();
    Step(2, 0.1f);
    EXPECT_EQ(AttackOf(mCaster), 0);
    EXPECT_EQ(AttackOf(mate), 1);
}

TEST_F(BattleCommonBuffExecutionTest, ABuffRecordGivesARunningBuffGrownByLevelAndShowsItsEffect) {
    AttributeBuffData& data = Record(EffectTargetType::Self, 0.05f);
    data.mIsBuff = true;
    data.mDuration = -1;
    data.mLevelChangeFormulaType = FormulaType::Addition;
    data.mLevelChangeValue = 0.05f;
    data.mIsHaveEffectRes = true;
    data.mEffectRes = "BuffUp";
    data.mEffectResTimer = 0.5f;
    data.mIsFollowUnit = true;
    // Level 3 adds two steps of 0.05 to the base of 0.05, giving the 0.15 seen both in the buff
    // and in Attack.
    Start(3);
    Step(2, 0.1f);
    ASSERT_EQ(mCaster->mBuffDataList.size(), 1u);
    EXPECT_FLOAT_EQ(mCaster->mBuffDataList[0]->mAttributeValue, 0.15f);
    EXPECT_FLOAT_EQ(AttackOf(mCaster), 0.15f);
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    EXPECT_EQ(mWorld.mEffects[0].res, "BuffUp");
    EXPECT_FLOAT_EQ(mWorld.mEffects[0].scale, 1) << "scale 0 means 1";
    EXPECT_FLOAT_EQ(mWorld.mEffects[0].appearDelay, 0.5f);
    EXPECT_EQ(mWorld.mEffects[0].bindTo, nullptr) << "a unit without a view binds nothing";
}

TEST_F(BattleCommonBuffExecutionTest, TheUseRecoversAfterItsStageAndFinishes) {
    mConfig.mNeedTime = 0.25f;
    mConfig.mAfterShakeTime = 0.25f;
    Start();
    // The first frame enters the execute stage and the next two bring it to 0.25 s, where it ends:
    // equality is enough here, unlike for the record delay. Recovery then takes two more frames of
    // 0.125 s.
    Step(3, 0.125f);
    EXPECT_EQ(mExecution.mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
    Step(1, 0.125f);
    EXPECT_FALSE(mExecution.IsFinish());
    Step(1, 0.125f);
    EXPECT_TRUE(mExecution.IsFinish());
}

}  // namespace
