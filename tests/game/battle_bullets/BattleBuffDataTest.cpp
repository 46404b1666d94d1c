/*
 * Checks how a buff changes a unit's attribute and gives the amount back, by stepping the unit's
 * clock by hand. A record is filled with an amount and a duration, Buff turns it into a running
 * buff at a level, and AddBuffData hands that to the unit, whose attribute is then read. The
 * shared unit starts with an Attack of 100, so an expected 112 reads as 100 plus the running
 * amounts. BattleUpdate is what moves the timers, so nothing expires between two calls of it. The
 * last test uses no unit and fills records from JSON instead.
 */
#include "battle/units/BattleBuffData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "battle/units/BattleUnitObjectData.h"
#include "game/battle/FakeBattleWorld.h"
#include "skill_assets/AttributeBuffData.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillAssetReader.h"
#include "support/EngineTest.h"

namespace {

using A = AttributeType;

class BattleBuffDataTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mUnit = mWorld.AddUnit(BattleObjectCampType::PLAYER);
        mUnit->SetAttribute(A::Attack, 100);
    }
    // Leaves the attribute type at its default, which the tests reading Attack rely on, and leaves
    // the buff neither unique nor stackable unless the test sets those fields.
    static AttributeBuffData Record(float value, float duration) {
        AttributeBuffData record;
        record.mAttributeValue = value;
        record.mDuration = duration;
        return record;
    }
    // Level 1 is the neutral default: it applies no growth step, so the buff carries the record's
    // amount unchanged.
    std::unique_ptr<BattleBuffData> Buff(const AttributeBuffData& record, int level = 1) {
        auto buff = std::make_unique<BattleBuffData>();
        buff->InitByAttributeBuffData(record, level);
        return buff;
    }
    float Attack() const { return mUnit->Attribute(A::Attack); }

    FakeBattleWorld mWorld;
    BattleUnitObjectData* mUnit = nullptr;
};

TEST_F(BattleBuffDataTest, TheAmountGrowsWithTheLevelStepByStep) {
    struct Case {
        FormulaType formula;
        int level;
        float amount;
    };
    // Growth takes level minus one steps of 2 from the base 10. At level 3, addition gives 10 + 2
    // + 2 = 14 and multiplication 10 * 2 * 2 = 40. Level 1 takes no step, level 0 takes none
    // either rather than shrinking the amount, and without a formula level 5 still gives 10.
    const Case cases[] = {{FormulaType::Addition, 3, 14},
                          {FormulaType::Multiplication, 3, 40},
                          {FormulaType::Addition, 1, 10},
                          {FormulaType::Multiplication, 0, 10},
                          {FormulaType::None, 5, 10}};
    for (const Case& c : cases) {
        AttributeBuffData record = Record(10, 5);
        record.mLevelChangeFormulaType = c.formula;
        record.mLevelChangeValue = 2;
        EXPECT_EQ(Buff(record, c.level)->mAttributeValue, c.amount) << c.level;
    }
}

TEST_F(BattleBuffDataTest, ABuffAddsAtOnceAndIsTakenBackWhenItsTimerRunsOut) {
    mUnit->AddBuffData(Buff(Record(10, 0.5f)));
    EXPECT_EQ(Attack(), 110);
    // Quarters and halves are exact in binary, so two steps use up the 0.5 duration exactly and
    // the strict comparisons hold.
    mUnit->BattleUpdate(0.25f);
    EXPECT_EQ(Attack(), 110);
    mUnit->BattleUpdate(0.25f);
    EXPECT_EQ(Attack(), 100);
    EXPECT_TRUE(mUnit->mBuffDataList.empty());
}

TEST_F(BattleBuffDataTest, ADurationOfZeroOrLessNeverExpires) {
    mUnit->AddBuffData(Buff(Record(5, -1)));
    mUnit->AddBuffData(Buff(Record(7, 0)));
    // Even 1000 seconds end neither buff, and as they are not unique both stay in the list: 100 +
    // 5 + 7 = 112.
    mUnit->BattleUpdate(1000);
    EXPECT_EQ(Attack(), 112);
    EXPECT_EQ(mUnit->mBuffDataList.size(), 2u);
}

TEST_F(BattleBuffDataTest, AUniqueStackableBuffStacksUpToItsCapThenRenewsItsTimer) {
    AttributeBuffData record = Record(10, 1);
    record.mIsUniqueness = true;
    record.mUniquenessId = "rage";
    record.mIsStackable = true;
    record.mCanStackableNum = 3;
    mUnit->AddBuffData(Buff(record));
    // Spends half the timer first, so that stacking and renewing can be told apart: the second and
    // third copies add 10 each but leave the timer at 0.5.
    mUnit->BattleUpdate(0.5f);
    mUnit->AddBuffData(Buff(record));
    mUnit->AddBuffData(Buff(record));
    EXPECT_EQ(Attack(), 130);
    EXPECT_EQ(mUnit->mBuffDataList.size(), 1u);
    EXPECT_EQ(mUnit->mBuffDataList[0]->mBuffTimer, 0.5f);
    // The cap of 3 is reached, so this copy adds no amount and only sets the timer back to 1. The
    // expiry below then takes off all three stacks at once, 130 - 30 = 100.
    mUnit->AddBuffData(Buff(record));
    EXPECT_EQ(Attack(), 130);
    EXPECT_EQ(mUnit->mBuffDataList[0]->mBuffTimer, 1);
    EXPECT_EQ(mUnit->mBuffDataList[0]->mCurStackableNum, 3);
    mUnit->BattleUpdate(1);
    EXPECT_EQ(Attack(), 100);
}

TEST_F(BattleBuffDataTest, AUniqueBuffThatDoesNotStackKeepsOneEffectAndRenews) {
    AttributeBuffData record = Record(10, 1);
    record.mIsUniqueness = true;
    record.mUniquenessId = "guard";
    mUnit->AddBuffData(Buff(record));
    // Leaves 0.25 on the timer, so a reading of 1 after the second copy shows a renewal, while
    // Attack stays at 110.
    mUnit->BattleUpdate(0.75f);
    mUnit->AddBuffData(Buff(record));
    EXPECT_EQ(Attack(), 110);
    EXPECT_EQ(mUnit->mBuffDataList[0]->mBuffTimer, 1);
    AttributeBuffData other = record;
    // Uniqueness goes by the id alone: an otherwise equal record with another id runs beside the
    // first and adds its own 10.
    other.mUniquenessId = "other";
    mUnit->AddBuffData(Buff(other));
    EXPECT_EQ(Attack(), 120);
}

TEST_F(BattleBuffDataTest, StacksOfDifferentAmountsDriftAndACapOfZeroKeepsStacking) {
    AttributeBuffData record = Record(10, 1);
    record.mIsUniqueness = true;
    record.mUniquenessId = "drift";
    record.mIsStackable = true;
    // Zero means no limit here, so all four later copies stack.
    record.mCanStackableNum = 0;
    mUnit->AddBuffData(Buff(record));
    AttributeBuffData bigger = record;
    bigger.mAttributeValue = 30;
    // Each copy adds its own 30 at once, giving 100 + 10 + 4 * 30 = 230, while the entry in the
    // list keeps the first buff's amount of 10. Expiry therefore takes back 10 * 5 = 50 and leaves
    // 180.
    for (int i = 0; i < 4; ++i) mUnit->AddBuffData(Buff(bigger));
    EXPECT_EQ(Attack(), 230);
    EXPECT_EQ(mUnit->mBuffDataList[0]->mCurStackableNum, 5);
    mUnit->BattleUpdate(1);
    // Expiry takes back the running buff's own amount times its stacks.
    EXPECT_EQ(Attack(), 180);
}

TEST_F(BattleBuffDataTest, ExpiryWalksFromTheEndAndRestoresTheAttributeExactly) {
    mUnit->SetAttribute(A::Attack, 0.375f);
    // Three buffs end in the same update, so removing one while the list is walked must not skip
    // another. All the amounts are binary fractions, which lets the sums be compared exactly.
    for (float amount : {0.125f, 0.75f, 1.5f}) mUnit->AddBuffData(Buff(Record(amount, 0.5f)));
    // This one has no expiry, so it outlives the others and leaves 0.375 + 0.25 = 0.625 until it
    // is removed by hand.
    mUnit->AddBuffDataByValue(A::Attack, 0.25f, 0);
    mUnit->BattleUpdate(0.5f);
    EXPECT_EQ(mUnit->mBuffDataList.size(), 1u);
    EXPECT_EQ(Attack(), 0.625f);
    mUnit->RemoveBuffData(*mUnit->mBuffDataList[0]);
    EXPECT_EQ(Attack(), 0.375f);
    EXPECT_EQ(mUnit->GetBattleBuffDataByUniquenessId("none"), nullptr);
}

// A buff changes the attribute alone: a maximum-hit-point buff leaves the current hit points where
// they stand, on a full and on a wounded unit, while it runs and after it expires.
TEST_F(BattleBuffDataTest, AMaxHpBuffOfEveryKindLeavesTheCurrentHitPointsAlone) {
    struct Case {
        int attribute;  // the id itself, or a part code: base, fixed, percent, final fixed, final percent
        float amount;
    };
    // Each amount is chosen to raise 1000 to 1040: the flat ones add 40, and the percent ones are
    // fractions, 1000 * 0.04 = 40.
    const Case cases[] = {{201, 40}, {20101, 40}, {20102, 40}, {20103, 0.04f}, {20104, 40}, {20105, 0.04f}};
    for (const Case& c : cases) {
        for (const float hp : {1000.0f, 400.0f}) {
            SCOPED_TRACE(std::to_string(c.attribute) + " at " + std::to_string(hp));
            // A new unit for each case keeps one case's buffs and hit points out of the next.
            BattleUnitObjectData* unit = mWorld.AddUnit(BattleObjectCampType::PLAYER);
            unit->SetAttribute(A::MaxHp, 1000);
            unit->SetAttribute(A::Hp, hp);
            AttributeBuffData record = Record(c.amount, 2);
            record.mAttributeType = static_cast<A>(c.attribute);
            unit->AddBuffData(Buff(record));
            // Compared with a tolerance because 0.04 has no exact binary form; the current hit
            // points are never recalculated, so they are compared exactly.
            EXPECT_FLOAT_EQ(unit->Attribute(A::MaxHp), 1040);
            EXPECT_EQ(unit->Attribute(A::Hp), hp);
            unit->BattleUpdate(1);
            EXPECT_FLOAT_EQ(unit->Attribute(A::MaxHp), 1040);
            EXPECT_EQ(unit->Attribute(A::Hp), hp);
            unit->BattleUpdate(1);
            EXPECT_TRUE(unit->mBuffDataList.empty());
            EXPECT_FLOAT_EQ(unit->Attribute(A::MaxHp), 1000);
            EXPECT_EQ(unit->Attribute(A::Hp), hp);
        }
    }
}

TEST_F(BattleBuffDataTest, RecordsReadFromAssetsWithAttributesByNumberOrName) {
    // One attribute is given by name and the other by number, and both forms must be read into the
    // same enum type.
    const nlohmann::json object = nlohmann::json::parse(
        R"({"mEffectTargetType": "AllTeammateInRange", "mAttributeType": "MoveSpeed", "mSpecialAttributeType": 102,
            "mLevelChangeFormulaType": "Addition", "mDuration": 3, "mIsBuff": true, "mEffectRes": "Common/Battle/Prefab/Buff.prefab"})");
    Vorn::Combat::SkillAssetReader reader(object, "Skill_Buff.asset");
    AttributeBuffData record;
    record.ReadFields(reader);
    reader.Finish();
    EXPECT_EQ(record.mEffectTargetType, EffectTargetType::AllTeammateInRange);
    EXPECT_EQ(record.mAttributeType, A::MoveSpeed);
    EXPECT_EQ(static_cast<int>(record.mSpecialAttributeType), 102);
    EXPECT_EQ(record.mLevelChangeFormulaType, FormulaType::Addition);
    EXPECT_TRUE(record.mIsBuff);
    // The JSON leaves this field out, so the record keeps its default of one stack.
    EXPECT_EQ(record.mCanStackableNum, 1);

    // An unknown attribute name must throw instead of quietly leaving the default attribute in
    // place.
    const nlohmann::json broken = nlohmann::json::parse(R"({"mAttributeType": "Luck"})");
    Vorn::Combat::SkillAssetReader bad(broken, "Skill_Buff.asset");
    AttributeBuffData none;
    EXPECT_THROW(none.ReadFields(bad), Vorn::Combat::SkillAssetError);
}

}  // namespace
