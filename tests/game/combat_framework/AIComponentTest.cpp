/*
 * Runs the AI component of placed units through its rules: which status counts its settings raise,
 * how long distances are remembered, and what has to be switched on before a decision is taken.
 * Units come from Place, and time moves on through the context's fixed step, the master entity's
 * Update or the component's own Update. Distances are cached between those steps, so a moved unit
 * shows its new distance only after one of them has run. Decisions are counted by a small subclass
 * that the context creates by its registered name.
 */
#include "combat_framework/AIComponent.h"
#include "combat_framework/TypeRegistry.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/DefaultAIComponent.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewBase.h"
#include "combat_framework/UnitViewComponent.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace {

using Vorn::Combat::DefaultAIComponent;
using Vorn::Combat::GroupType;
using Vorn::Combat::StatusType;
using Vorn::Combat::UnitEntity;

// Counts the decision steps it is allowed to take.
class CountingAI : public Vorn::Combat::AIComponent {
  public:
    int decisions = 0;

  protected:
    // Reached through the component's Update, so the counter shows whether the switches let that
    // call get as far as deciding.
    void Decide(float) override { ++decisions; }
};

class AIComponentTest : public combat_test::UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        // Registered by name because the context picks the AI type through the string
        // mAIComponentType.
        Vorn::Combat::TypeRegistry<Vorn::Combat::Component>::Register<CountingAI>("CountingAI");
    }
    // The distance reported when there is no enemy or target to measure.
    static constexpr float kNone = std::numeric_limits<float>::max();
};

TEST_F(AIComponentTest, EnabledSettingsRaiseForbiddenStatusKinds) {
    struct Case {
        bool enable;
        int expected;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        Vorn::Combat::UnitDataObject asset;
        asset.AIData.Enable = c.enable;
        // The setting is a bit mask, so one value forbids both moving and attacking. SkillForbid
        // is left out of it and its count has to stay 0.
        asset.AIData.FrobidType =
            static_cast<int>(StatusType::MoveForbid) | static_cast<int>(StatusType::AttackForbid);
        UnitEntity* unit = Place(GroupType::SelfTeam, 0, &asset);
        auto* ai = unit->mAIComponent;
        EXPECT_EQ(unit->GetComponent<Vorn::Combat::AIComponent>(), ai);
        EXPECT_NE(dynamic_cast<DefaultAIComponent*>(ai), nullptr);
        EXPECT_EQ(unit->StatusCount(StatusType::MoveForbid), c.expected);
        EXPECT_EQ(unit->StatusCount(StatusType::AttackForbid), c.expected);
        EXPECT_EQ(unit->StatusCount(StatusType::SkillForbid), 0);
        // Disabled settings are not kept at all: the pointer stays null, and the mask raises no
        // status.
        EXPECT_EQ(ai->mAIData != nullptr, c.enable);
    }
}

TEST_F(AIComponentTest, EnemyDistanceIsSearchedOnceBetweenResets) {
    UnitEntity* self = Place(GroupType::SelfTeam, 0);
    UnitEntity* enemy = Place(GroupType::EnemyTeam, 5);
    auto* ai = self->mAIComponent;
    mContext->StartBattle();
    EXPECT_FLOAT_EQ(ai->mEnemyDistance(), 5);  // centre to centre, radii kept
    enemy->mUnitViewComponent->SetPosition({8, 0, 0});
    EXPECT_FLOAT_EQ(ai->mEnemyDistance(), 5);
    // The fixed step drops the remembered distance, so the next call searches again and finds the
    // enemy at 8 instead of 5.
    mContext->OnFixedUpdate.Invoke(0.02f);
    EXPECT_FLOAT_EQ(ai->mEnemyDistance(), 8);
    enemy->mUnitViewComponent->SetPosition({9, 0, 0});
    // The master entity's Update is a second way to reset the cache, here without a fixed step in
    // between.
    Vorn::Combat::MasterEntity::Instance->Update(0.1f);
    EXPECT_FLOAT_EQ(ai->mEnemyDistance(), 9);
}

TEST_F(AIComponentTest, DistancesWithoutAnyoneAreTheLargestFloat) {
    UnitEntity* self = Place(GroupType::SelfTeam, 0);
    auto* ai = self->mAIComponent;
    EXPECT_EQ(ai->mEnemyDistance(), kNone);
    EXPECT_EQ(ai->mTargetDistance(), kNone);
    Place(GroupType::EnemyTeam, 3);
    EXPECT_FLOAT_EQ(ai->mEnemyDistance(), 3);  // not cached while nobody was found
}

TEST_F(AIComponentTest, TargetDistanceLessBothRadiiAndDeadTargetsDropped) {
    UnitEntity* self = Place(GroupType::SelfTeam, 0);
    UnitEntity* target = Place(GroupType::EnemyTeam, 5);
    auto* ai = self->mAIComponent;
    ai->mTargetUnit = target;
    // The centres are 5 apart and the two radii take off 2 together, which leaves 3.
    EXPECT_FLOAT_EQ(ai->mTargetDistance(), 3);
    target->mUnitViewComponent->SetPosition({1, 0, 0});
    // Still the remembered 3, since no Update has run after the move.
    EXPECT_FLOAT_EQ(ai->mTargetDistance(), 3);
    ai->Update(0.1f);
    // Overlapping units give a negative distance: 1 between the centres less 2 for the radii is
    // -1, with no clamp at 0.
    EXPECT_FLOAT_EQ(ai->mTargetDistance(), -1);
    target->mIsDead = true;
    ai->Update(0.1f);
    EXPECT_EQ(ai->mTargetUnit, nullptr);
}

TEST_F(AIComponentTest, DecisionRunsOnlyWhenEverySwitchAllows) {
    Vorn::Combat::UnitDataObject enabled;
    enabled.AIData.Enable = true;
    struct Case {
        const char* name;
        bool settings, unitSwitch, contextSwitch, running;
        int decisions;
    };
    // The first row has everything on; each later row turns off a single condition, so a count of
    // 0 points to that condition alone.
    const std::vector<Case> cases = {
        {"all on", true, true, true, true, 1},           {"no settings", false, true, true, true, 0},
        {"unit switch off", true, false, true, true, 0}, {"context switch off", true, true, false, true, 0},
        {"not running", true, true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mContext->ResetBattle();
        // Has to be set before Place, because the unit already carries its AI component when Place
        // returns.
        mContext->mAIComponentType = "CountingAI";
        UnitEntity* unit = Place(GroupType::SelfTeam, 0, c.settings ? &enabled : &mUnitAsset);
        auto* ai = dynamic_cast<CountingAI*>(unit->mAIComponent);
        ASSERT_NE(ai, nullptr);
        ai->mAIEnable = c.unitSwitch;
        mContext->mIsAIEnable = c.contextSwitch;
        if (c.running) mContext->StartBattle();
        ai->Update(0.1f);
        EXPECT_EQ(ai->decisions, c.decisions);
    }
}

TEST_F(AIComponentTest, FixedStepSubscriptionEndsWithTheUnit) {
    UnitEntity* unit = Place(GroupType::SelfTeam, 0);
    EXPECT_TRUE(mContext->OnFixedUpdate.HasSubscribers());
    // The unit is the only one placed, so the event losing its last subscriber shows that
    // destroying the unit ended its subscription.
    Vorn::Combat::Entity::Destroy(unit);
    EXPECT_FALSE(mContext->OnFixedUpdate.HasSubscribers());
}

}  // namespace
