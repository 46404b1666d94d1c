/*
 * Follows a skill from its asset to the execution it starts: loading, cool-down, trigger counters
 * and the choice of execution class. The fixture stores small JSON assets under an id and
 * initialises a skill from them for one player unit in a fake world. Tests then move time or
 * counters by hand and read the fields back. A separate test at the end walks the template
 * registry without needing a world.
 */
#include "battle/units/BattleSkillData.h"

#include <gtest/gtest.h>

#include "FakeBattleWorld.h"
#include "SkillAssets.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleSkillExecutions.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/SkillTemplateRegistry.h"
#include "support/EngineTest.h"

namespace {

using A = AttributeType;

class BattleSkillDataTest : public testing_support::EngineTest {
  protected:
    // Execution classes are registered before any skill is made, since CreateExecution has to find
    // them. The asset store is optional so that it can be built here, after the engine's own
    // set-up.
    void SetUp() override {
        EngineTest::SetUp();
        BattleSkillsRegistration::Register();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mAssets.emplace();
        mUnit = mWorld.AddUnit(BattleObjectCampType::PLAYER);
    }
    BattleSkillData Skill(const std::string& id, const std::string& json) {
        mAssets->Put(id, json);
        BattleSkillData skill;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(skill.Init(id, mUnit));
        return skill;
    }

    FakeBattleWorld mWorld;
    std::optional<SkillAssets> mAssets;
    BattleUnitObjectData* mUnit = nullptr;
};

TEST_F(BattleSkillDataTest, InitCopiesTheAssetsRulesAndTakesTheNextSkillKey) {
    BattleSkillData skill = Skill("Aura", R"({"AwakeColdTime": 3, "ColdTime": 10, "SkillCheckRange": 2.5,
        "TriggerType": "OnHurt", "TriggerProbability": 2500, "mIsNeedTriggerCount": true, "mTriggerCountValue": 4,
        "mNeedRage": 5, "mNeedItemId": "i", "mSkillUsePriority": 7, "mIsSkillUnique": true})");
    EXPECT_EQ(skill.mSkillId, "Aura");
    EXPECT_NE(skill.mSkillData, nullptr);
    // A new skill starts on its awake time, 3, and not on the full ColdTime of 10, which is kept
    // as the length of later cool-downs.
    EXPECT_EQ(skill.mCooldownTime, 3);
    EXPECT_EQ(skill.mCooldownValue, 10);
    EXPECT_EQ(skill.mCheckRange, 2.5f);
    EXPECT_EQ(skill.mTriggerType, EventTriggerBaseType::OnHurt);
    EXPECT_EQ(skill.mTriggerProbability, 2500);
    EXPECT_TRUE(skill.IsNeedCount());
    EXPECT_EQ(skill.mCountValue, 4);
    EXPECT_EQ(skill.mNeedRage, 5);
    EXPECT_EQ(skill.mNeedItemId, "i");
    EXPECT_EQ(skill.mSkillUsePriority, 7);
    EXPECT_TRUE(skill.mIsUnique);
    const int key = skill.mUniqueKey;
    BattleSkillData again;
    again.Init("Aura", mUnit);
    EXPECT_EQ(again.mUniqueKey, key + 1);
    EXPECT_EQ(again.mSkillData, skill.mSkillData);  // one shared asset
}

TEST_F(BattleSkillDataTest, FirstReadyAfterTheAwakeCoolDownThenEveryColdTime) {
    BattleSkillData skill = Skill("S", R"({"AwakeColdTime": 3, "ColdTime": 10})");
    // 23 * 0.125 = 2.875, just short of 3; the next step lands on zero exactly, since 0.125 has no
    // rounding error in binary.
    for (int i = 0; i < 23; ++i) skill.BattleUpdate(0.125f);
    EXPECT_FALSE(skill.CanUse());
    skill.BattleUpdate(0.125f);
    EXPECT_TRUE(skill.CanUse());
    skill.CoolDown();
    EXPECT_EQ(skill.mCooldownTime, 10);
    // Any remainder above zero still blocks the skill; there is no tolerance.
    skill.mCooldownTime = 1e-6f;
    EXPECT_FALSE(skill.CanUse());
    skill.mCooldownTime = -1;
    // A step of no time still pulls a negative remainder up to zero.
    skill.BattleUpdate(0);
    EXPECT_EQ(skill.mCooldownTime, 0);
}

TEST_F(BattleSkillDataTest, OnlyTheBaseAttackScalesWithAttackSpeed) {
    struct Case {
        bool baseAttack;
        float attackSpeed;
        float expected;
    };
    // For a base attack the cool-down is inversely proportional to attack speed: 100 gives 1, 50
    // gives 2, 25 gives 4. A speed of 0 falls back to the ColdTime of 2 instead of dividing by
    // zero. Other skills ignore the speed.
    const Case cases[] = {{true, 100, 1}, {true, 50, 2}, {true, 0, 2}, {true, 25, 4}, {false, 100, 2}};
    for (const Case& c : cases) {
        BattleSkillData skill = Skill("Hit", R"({"ColdTime": 2})");
        skill.mIsBaseAttack = c.baseAttack;
        mUnit->SetAttribute(A::AttackSpeed, c.attackSpeed);
        skill.CoolDown();
        EXPECT_FLOAT_EQ(skill.mCooldownTime, c.expected) << c.attackSpeed;
        EXPECT_FLOAT_EQ(skill.GetCurCooldownValue(), c.expected);
    }
}

TEST_F(BattleSkillDataTest, CoolDownPercentFillsAndReadsZeroWithoutALength) {
    BattleSkillData skill = Skill("S", R"({"ColdTime": 4})");
    skill.mCooldownTime = 1;
    EXPECT_FLOAT_EQ(skill.GetCoolDownPercent(), 0.75f);
    // 9 left of 4 would be 1 - 2.25 = -1.25, so the result is held at 0. A zero or negative length
    // also gives 0.
    skill.mCooldownTime = 9;
    EXPECT_FLOAT_EQ(skill.GetCoolDownPercent(), 0);
    skill.mCooldownValue = 0;
    EXPECT_FLOAT_EQ(skill.GetCoolDownPercent(), 0);
    skill.mCooldownValue = -2;
    EXPECT_FLOAT_EQ(skill.GetCoolDownPercent(), 0);
}

TEST_F(BattleSkillDataTest, TriggerCountersCarryTheirOvershoot) {
    BattleSkillData skill = Skill("Walk", R"({"mTriggerNeedMoveDis": 10, "mTriggerCountValue": 3})");
    skill.mNeedMoveDis = 5;
    // 5 - 7 = -2 finishes the distance, and the next one starts at 10 - 2 = 8, so surplus movement
    // is not lost.
    EXPECT_TRUE(skill.CheckFinishNeedMoveDis(7));
    EXPECT_FLOAT_EQ(skill.mNeedMoveDis, 8);
    EXPECT_FALSE(skill.CheckFinishNeedMoveDis(3));
    EXPECT_FALSE(skill.IsFinishNeedCount(1));
    EXPECT_FALSE(skill.IsFinishNeedCount(1));
    // The count goes 3, 2, 1, then 1 - 1.5 = -0.5, which fires and restarts at 3 - 0.5 = 2.5.
    EXPECT_TRUE(skill.IsFinishNeedCount(1.5f));
    EXPECT_FLOAT_EQ(skill.mCountValue, 2.5f);
    // A reset starts from the full value less the given amount: 3 - 1 = 2 here, and 10 - 4 = 6 for
    // the distance.
    skill.ResetCount(1);
    EXPECT_FLOAT_EQ(skill.mCountValue, 2);
    skill.ResetNeedMoveDis(4);
    EXPECT_FLOAT_EQ(skill.mNeedMoveDis, 6);
}

TEST_F(BattleSkillDataTest, FiveSkillsStretchTheirMoveDistanceByTheirInterval) {
    // Set before the skill is made, because Init already applies it: 4 * (1 + 0.5) = 6. XuanFeng
    // keeps its 4 although the attribute is still set, and the dragon has its own: 4 * (1 + 1) =
    // 8.
    mUnit->SetAttribute(A::BianPaoInterval, 0.5f);
    EXPECT_FLOAT_EQ(Skill("BianPao", R"({"mTriggerNeedMoveDis": 4})").mNeedMoveDis, 6);
    EXPECT_FLOAT_EQ(Skill("XuanFeng", R"({"mTriggerNeedMoveDis": 4})").mNeedMoveDis, 4);
    mUnit->SetAttribute(A::FireSystemDragonInterval, 1);
    EXPECT_FLOAT_EQ(Skill("FireSystemDragon", R"({"mTriggerNeedMoveDis": 4})").GetCurTriggerNeedMoveDis(), 8);
}

TEST_F(BattleSkillDataTest, AFrameworkTemplateOrNoTemplateMakesNoBattleExecution) {
    BattleSkillData none = Skill("Plain", "{}");
    EXPECT_EQ(none.CreateExecution(), nullptr);
    // The template loads, but it is not a battle template, so the caller gets null and has to
    // check for it.
    BattleSkillData framework =
        Skill("Acts", R"({"SkillTemplateConfig": {"class": "Vorn.Combat.SkillConfig_ActionList"}})");
    EXPECT_EQ(framework.CreateExecution(), nullptr);
}

TEST_F(BattleSkillDataTest, AMissingAssetGivesNoSkillAndNoExecution) {
    BattleSkillData skill;
    EXPECT_FALSE(skill.Init("Nowhere", mUnit));
    EXPECT_EQ(skill.mSkillData, nullptr);
    EXPECT_EQ(skill.CreateExecution(), nullptr);
    // Adding through the unit fails the same way and stores nothing, so no half-made skill stays
    // behind.
    EXPECT_EQ(mUnit->AddBaseAttackSkillById("Nowhere"), nullptr);
    EXPECT_EQ(mUnit->mBaseAttackSkill, nullptr);
    EXPECT_EQ(mUnit->AddSkillById("Nowhere", 2), nullptr);
    EXPECT_TRUE(mUnit->mBattleSkillDataList.empty());
}

TEST_F(BattleSkillDataTest, TheGenericTemplateMakesAStampedSkillExecutionAtTheSkillsLevel) {
    BattleSkillData skill = Skill("Slash", R"({"SkillTemplateConfig": {"class": "SkillConfig_Common"}})");
    // Has to be set before the execution is made, which takes its level from the skill at that
    // moment.
    skill.mLevel = 3;
    std::unique_ptr<BattleExecution> made = skill.CreateExecution();
    auto* execution = dynamic_cast<BattleSkillExecution*>(made.get());
    ASSERT_NE(execution, nullptr);
    // The execution points back at this very skill object, so the skill must stay in place for as
    // long as the execution runs.
    EXPECT_EQ(execution->mBattleSkillData, &skill);
    EXPECT_EQ(execution->mSkillLevel, 3);
    EXPECT_EQ(execution->mSkillConfig, skill.mSkillData->SkillTemplateConfig.get());
    // The JSON gives the template no name; it takes the id of the asset.
    EXPECT_EQ(skill.mSkillData->SkillTemplateConfig->Name, "Slash");
}

}  // namespace

namespace {

TEST(BattleSkillExecutionsTest, EveryBattleTemplateNamesARegisteredExecution) {
    BattleSkillsRegistration::Register();
    for (const auto& entry : Vorn::Combat::SkillTemplateRegistry::All()) {
        // Framework templates have no battle execution to look up, as the action list check after
        // the loop confirms.
        if (!entry.isBattleTemplate) continue;
        EXPECT_NE(BattleSkillExecutions::Find(entry.attribute.ExcutionType), nullptr) << entry.className;
    }
    EXPECT_EQ(BattleSkillExecutions::Find("Vorn.Combat.SkillExecution_ActionList"), nullptr);
}

}  // namespace
