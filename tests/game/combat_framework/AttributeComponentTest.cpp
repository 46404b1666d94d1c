/*
 * Pins down how a unit's attribute store derives final values from their parts, and what follows
 * from a write: hit points move with their maximum, the attack interval follows attack speed, and
 * a change event is raised. Stores are made by creating a whole unit from an asset, so the asset's
 * attribute list is applied before a test writes anything. The last test checks the table of
 * attribute keys and names without a unit.
 */
#include "combat_framework/AttributeComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/UnitEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace {

using Vorn::Combat::AttributeComponent;
using Vorn::Combat::AttributeType;
using Vorn::Combat::Entity;
using Vorn::Combat::StatusType;
using Vorn::Combat::UnitDataObject;
using Vorn::Combat::UnitEntity;
using A = AttributeType;

class AttributeComponentTest : public combat_test::ContextTest<> {
  protected:
    void SetUp() override {
        ContextTest::SetUp();
        // Subscribed before a unit exists, so changes raised while a unit is being created are
        // recorded too.
        mContext->OnHpChanged.Subscribe([this](UnitEntity*, int hp, int max) {
            mHpChanges.push_back({hp, max});
        });
    }
    AttributeComponent* Make(const UnitDataObject& asset) {
        return Entity::Create<UnitEntity>(&asset)->mAttributeComponent;
    }
    std::vector<std::pair<int, int>> mHpChanges;
};

TEST_F(AttributeComponentTest, FinalsFromParts) {
    struct Case {
        const char* name;
        std::vector<std::pair<A, int>> parts;  // written in order, on AttackPower
        int final;
    };
    // A final is ((Base + Add) * (100 + Pct) / 100 + FinalAdd) * (100 + FinalPct) / 100 in
    // integers. First row: 120 * 150 / 100 = 180, plus 5 is 185, and 185 * 110 / 100 = 203.5 is
    // cut to 203. Second row: -3 * 50 / 100 = -1.5 becomes -1. Last row: 2147483647 * 100 wraps to
    // -100, and dividing by 100 gives -1.
    const std::vector<Case> cases = {
        {"all five parts",
         {{A::AttackPowerBase, 100},
          {A::AttackPowerAdd, 20},
          {A::AttackPowerPct, 50},
          {A::AttackPowerFinalAdd, 5},
          {A::AttackPowerFinalPct, 10}},
         203},
        {"division truncates toward zero", {{A::AttackPowerBase, -3}, {A::AttackPowerPct, -50}}, -1},
        {"a part back to 0", {{A::AttackPowerBase, 7}, {A::AttackPowerBase, 0}}, 0},
        {"overflow wraps as 32-bit", {{A::AttackPowerBase, 2147483647}}, -1},
    };
    UnitDataObject empty;
    // Clears the asset's default attributes, so only the parts written by the case count.
    empty.mUnitAttributeList.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AttributeComponent* store = Make(empty);
        for (const auto& [key, value] : c.parts) store->Set(key, value);
        EXPECT_EQ(store->Get(A::AttackPower), c.final);
    }
}

TEST_F(AttributeComponentTest, DefaultAssetGivesAFullUnit) {
    UnitDataObject asset;
    AttributeComponent* store = Make(asset);
    EXPECT_EQ(store->Get(A::MaxHP), 100);
    EXPECT_EQ(store->Get(A::Hp), 100);
    EXPECT_EQ(store->Get(A::AttackPower), 10);
    EXPECT_EQ(store->Get(A::MoveSpeed), 5);
    EXPECT_EQ(store->Get(A::CritProbability), 5);
    EXPECT_EQ(store->Get(A::CritMultiplier), 50);
    EXPECT_FLOAT_EQ(store->mAttackInterval, 5.0f);
    // Filling a new unit raises a single change, with hit points already at the maximum.
    EXPECT_EQ(mHpChanges, (std::vector<std::pair<int, int>>{{100, 100}}));
    // A key that was never stored reads as 0.
    EXPECT_EQ(store->Get(12345), 0);
    EXPECT_EQ(store->NumericDic.count(static_cast<int>(A::Max)), 1u);
}

TEST_F(AttributeComponentTest, AttackIntervalFromAttackSpeed) {
    struct Case {
        int base;
        float interval;
    };
    // The interval is 100 divided by attack speed and at most 5 seconds: 25 gives 4, while 19
    // would give 5.26 and is held at 5.
    const std::vector<Case> cases = {{19, 5.0f}, {20, 5.0f}, {25, 4.0f}, {50, 2.0f}, {100, 1.0f}};
    UnitDataObject empty;
    empty.mUnitAttributeList.clear();
    AttributeComponent* untouched = Make(empty);
    // Without a write to attack speed the interval keeps its initial 2 seconds.
    EXPECT_FLOAT_EQ(untouched->mAttackInterval, 2.0f);
    for (const auto& c : cases) {
        AttributeComponent* store = Make(empty);
        store->Set(A::AttackSpeedBase, c.base);
        EXPECT_FLOAT_EQ(store->mAttackInterval, c.interval) << c.base;
    }
}

TEST_F(AttributeComponentTest, HitPointsFollowMaximum) {
    UnitDataObject asset;
    AttributeComponent* store = Make(asset);
    store->Set(A::Hp, 60);
    store->Set(A::MaxHPAdd, 50);
    EXPECT_EQ(store->Get(A::MaxHP), 150);
    // A rising maximum hands its gain to the current hit points: 60 + 50 = 110.
    EXPECT_EQ(store->Get(A::Hp), 110);
    store->Set(A::MaxHPAdd, 0);
    EXPECT_EQ(store->Get(A::MaxHP), 100);
    // A falling maximum only caps: 110 is cut to 100, whereas the 60 further down already fits
    // under 80 and stays.
    EXPECT_EQ(store->Get(A::Hp), 100);
    store->Set(A::Hp, 60);
    store->Set(A::MaxHPAdd, -20);
    EXPECT_EQ(store->Get(A::MaxHP), 80);
    EXPECT_EQ(store->Get(A::Hp), 60);

    // Drops the changes recorded so far, so that what remains shows the second write of 70, which
    // changes nothing, raising no event.
    mHpChanges.clear();
    store->Set(A::Hp, 70);
    store->Set(A::Hp, 70);
    EXPECT_EQ(mHpChanges, (std::vector<std::pair<int, int>>{{70, 80}}));
}

TEST_F(AttributeComponentTest, AddHpStaysInRangeAndSkipsImmuneAndFallenUnits) {
    UnitDataObject asset;
    AttributeComponent* store = Make(asset);
    store->Set(A::Hp, 20);
    store->AddHP(-30);
    EXPECT_EQ(store->Get(A::Hp), 0);
    EXPECT_TRUE(LogContains("Hp=0"));
    // Healing does not bring back a unit whose hit points have reached 0.
    store->AddHP(50);
    EXPECT_EQ(store->Get(A::Hp), 0);

    AttributeComponent* immune = Make(asset);
    // Immunity is a count, in force here at 1 and lifted again at 0.
    immune->mOwnerUnit->mBuffStatusCounts[StatusType::ImmuneDamage] = 1;
    immune->AddHP(-30);
    EXPECT_EQ(immune->Get(A::Hp), 100);
    immune->mOwnerUnit->mBuffStatusCounts[StatusType::ImmuneDamage] = 0;
    immune->AddHP(500);
    EXPECT_EQ(immune->Get(A::Hp), 100);
}

TEST_F(AttributeComponentTest, AssetMayOnlySetBaseParts) {
    UnitDataObject asset;
    asset.Id = "Unit_Refused";
    asset.mUnitAttributeList = {
        {A::AttackPower, 30}, {A::MaxHP, 50}, {A::AttackPowerAdd, 5}, {A::MoveSpeedBase, 4}};
    AttributeComponent* store = Make(asset);
    // The two finals and the Add part are refused with one log line each; only MoveSpeedBase is
    // accepted.
    EXPECT_EQ(LogCount("初始化属性只能设置基础值：Unit_Refused"), 3);
    EXPECT_EQ(store->Get(A::AttackPower), 0);
    EXPECT_EQ(store->Get(A::MaxHP), 0);
    EXPECT_EQ(store->Get(A::MoveSpeed), 4);
}

TEST(AttributeTypeTest, NamesFollowTheTable) {
    using Vorn::Combat::AttributeTypeFromName;
    using Vorn::Combat::AttributeTypeName;
    // A part's key is its final's key times ten plus 1 to 5, so 1001 has parts 10011 to 10015. The
    // parts of 1011 are named without "Damage", which is why NormalAttackDamageBase is not found
    // below.
    const std::vector<std::pair<int, std::string_view>> cases = {
        {1000, "Hp"},
        {1001, "MaxHP"},
        {10011, "MaxHPBase"},
        {10015, "MaxHPFinalPct"},
        {1011, "NormalAttackDamage"},
        {10111, "NormalAttackBase"},
        {10115, "NormalAttackFinalPct"},
        {10185, "RepelLenFinalPct"},
        {10000, "Max"},
    };
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(AttributeTypeName(key), name);
        EXPECT_EQ(AttributeTypeFromName(name), key);
    }
    // 10116 would be a sixth part of 1011, and parts end at 5.
    EXPECT_EQ(AttributeTypeName(10116), "");
    EXPECT_EQ(AttributeTypeFromName("NormalAttackDamageBase"), std::nullopt);
    // Hp, 18 finals, five parts for each of them (90), and Max.
    EXPECT_EQ(Vorn::Combat::AllAttributeTypes().size(), 1u + 18u + 90u + 1u);
}

}  // namespace
