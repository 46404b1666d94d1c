/*
 * Runs a battle context through its life: creation, status changes, unit removal, timers, unit
 * searches, damage ranges, reset and destruction. The fixture supplies the context and the scene;
 * AddUnit builds a unit, gives it a ProbeView at a chosen x and registers it, and the test then
 * starts the battle where it needs one and advances frames with Step. Views write their names into
 * one list shared through the fixture, which shows the order in which they were started. Where the
 * cases of a table change the battle, each pass begins with ResetBattle, so that units and status
 * of one case do not reach the next.
 */
#include "combat_framework/BattleContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/GameFunction.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewBase.h"
#include "combat_framework/UnitViewComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "skill_assets/Range.h"
#include "skill_assets/combat/DamageRangeConfig.h"

namespace {

using Vorn::Combat::BattleContext;
using Vorn::Combat::BattleStatus;
using Vorn::Combat::DamageRangeConfig;
using Vorn::Combat::DamageRangeType;
using Vorn::Combat::Entity;
using Vorn::Combat::GameFunction;
using Vorn::Combat::GroupType;
using Vorn::Combat::MasterEntity;
using Vorn::Combat::Range;
using Vorn::Combat::StatusType;
using Vorn::Combat::UnitEntity;
using Vorn::Combat::UnitViewComponent;

// A view of fixed radius that notes when the battle starts it.
class ProbeView : public Vorn::Combat::UnitViewBase {
  public:
    // Two units of this default radius have a border distance of their x distance minus 1, which
    // the expected numbers below rely on.
    float radius = 0.5f;
    // The test links its units itself.
    void InitUnit() override {}
    int gameStarts = 0;
    // Not owned and may be null; AddUnit points it at the fixture's mOrder.
    std::vector<std::string>* order = nullptr;
    void OnGameStart() override {
        ++gameStarts;
        if (order) order->push_back(GetGameObject()->GetName());
    }
    // Reads the field at each call, so a test can change the radius of a unit that is already
    // registered.
    float GetRaduis() const override { return radius; }
};

// Opens the context's own timers to the tests.
class OpenContext : public BattleContext {
  public:
    using CustomBehaviour::RemoveScheduler;
    using CustomBehaviour::StartSchedulerOnce;
};

// The base is given OpenContext so that mContext has that type, which is what lets the timer test
// reach the scheduler calls.
class BattleContextTest : public combat_test::ContextTest<OpenContext> {
  protected:
    // A registered unit with a view at x.
    UnitEntity* AddUnit(GroupType group, float x, const std::string& name = "unit") {
        // Group and view are set before the unit is registered, so the context does not meet a
        // half-built unit.
        auto* unit = Entity::Create<UnitEntity>();
        unit->mGroupType = group;
        auto* view = Scene().CreateObject(name)->AddComponent<ProbeView>();
        view->GetGameObject()->SetWorldPosition({x, 0, 0});
        view->order = &mOrder;
        // The view is handed over as its base type; ViewOf casts it down again.
        unit->mUnitViewComponent =
            unit->AddComponent<UnitViewComponent>(static_cast<Vorn::Combat::UnitViewBase*>(view));
        mContext->AddUnitEntity(unit);
        return unit;
    }
    // The cast is unchecked, so the unit must come from AddUnit: a bare UnitEntity has no
    // ProbeView behind it.
    static ProbeView* ViewOf(UnitEntity* unit) {
        return static_cast<ProbeView*>(unit->mUnitViewComponent->mUnitView.Get());
    }

    std::vector<std::string> mOrder;
};

// Nothing but the fixture's setup has run here, so the master entity must come with the context
// and not with the first unit.
TEST_F(BattleContextTest, CreatedContextIsTheInstanceAndOwnsAMaster) {
    EXPECT_EQ(BattleContext::Instance, mContext);
    ASSERT_NE(MasterEntity::Instance, nullptr);
    EXPECT_EQ(mContext->mBattleRoot.Get(), mContext->GetGameObject());
    EXPECT_EQ(mContext->mGameStatus, BattleStatus::None);
    EXPECT_EQ(mContext->mAIComponentType, "DefaultAIComponent");
    EXPECT_EQ(mContext->mBehaviorComponentType, "BehaviorComponent");
}

// Compares three clocks in each status: a unit's scheduler, the context's own scheduler and the
// fixed update event. All three must move together or stand still together.
TEST_F(BattleContextTest, OnlyRunningAdvancesTimersWalkAndFixedSteps) {
    struct Case {
        const char* name;
        std::function<void(BattleContext&)> enter;
        bool advances;
    };
    // The comma expressions run from left to right, so the battle is already running when it is
    // paused or ended. In the Running case the battle starts with both teams empty and must still
    // run.
    const std::vector<Case> cases = {
        {"None", [](BattleContext&) {}, false},
        {"Running", [](BattleContext& c) { c.StartBattle(); }, true},
        {"Pasue", [](BattleContext& c) { c.StartBattle(), c.PasueBattle(); }, false},
        {"GameOver", [](BattleContext& c) { c.StartBattle(), c.EndBattle(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mContext->ResetBattle();
        c.enter(*mContext);
        // The unit joins after the status change, so its timer is created inside the status under
        // test.
        UnitEntity* unit = AddUnit(GroupType::SelfTeam, 0);
        int unitRuns = 0, contextRuns = 0, fixedSteps = 0;
        unit->StartScheduler([&] { ++unitRuns; }, 1.0f, 0);
        auto token = mContext->OnFixedUpdate.Subscribe([&](float) { ++fixedSteps; });
        const int64_t timer = mContext->StartSchedulerOnce([&] { ++contextRuns; }, 1.0f);
        // One second takes about 60 frames, so 90 frames pass the first due time but not a second
        // one; a count of 1 is then exact.
        Step(90);
        EXPECT_EQ(unitRuns, c.advances ? 1 : 0);
        EXPECT_EQ(contextRuns, c.advances ? 1 : 0);
        // Compares only whether there were steps, because their number depends on the fixed step
        // length.
        EXPECT_EQ(fixedSteps > 0, c.advances);
        // Both callbacks refer to counters that die with this pass while the context lives on, so
        // they are taken off here. In the Running case the timer has already fired, and
        // RemoveScheduler gets the id of a finished timer.
        mContext->OnFixedUpdate.Unsubscribe(token);
        mContext->RemoveScheduler(timer);
    }
}

// A one-second timer gets 30 frames before the pause and 29 after it, 59 in all, and must not have
// fired. Two more frames bring it to 61 and it fires. Had it counted the 300 paused frames it
// would have fired early; had it restarted on resume, 31 frames would be too few.
TEST_F(BattleContextTest, PausedTimerContinuesWhereItStood) {
    UnitEntity* unit = AddUnit(GroupType::SelfTeam, 0);
    int runs = 0;
    unit->StartScheduler([&] { ++runs; }, 1.0f, 0);
    mContext->StartBattle();
    Step(30);
    mContext->PasueBattle();
    Step(300);
    EXPECT_EQ(runs, 0);
    mContext->ResumeBattle();
    Step(29);
    EXPECT_EQ(runs, 0);
    // Two frames instead of one leave room for rounding in the summed frame times.
    Step(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(BattleContextTest, StatusTransitions) {
    using Op = void (BattleContext::*)();
    struct Case {
        const char* name;
        std::vector<Op> ops;
        BattleStatus result;
    };
    // Only the final status is compared, so each list is chosen to show a refused or accepted step
    // by its end. In the first, the status goes Running, GameOver, Pasue, Running: were the pause
    // refused after game over, the resume would be refused too and GameOver would remain. In the
    // third, the pause is accepted from None and then blocks the start.
    const std::vector<Case> cases = {
        {"pause after game over, then resume runs again",
         {&BattleContext::StartBattle, &BattleContext::EndBattle, &BattleContext::PasueBattle,
          &BattleContext::ResumeBattle},
         BattleStatus::Running},
        {"resume only from pause", {&BattleContext::ResumeBattle}, BattleStatus::None},
        {"start only from none",
         {&BattleContext::PasueBattle, &BattleContext::StartBattle},
         BattleStatus::Pasue},
        {"revert from anything",
         {&BattleContext::StartBattle, &BattleContext::RevertBattle},
         BattleStatus::None},
        {"end from none", {&BattleContext::EndBattle}, BattleStatus::GameOver},
        {"start after revert",
         {&BattleContext::EndBattle, &BattleContext::RevertBattle, &BattleContext::StartBattle},
         BattleStatus::Running},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mContext->ResetBattle();
        BattleContext& context = *mContext;
        for (Op op : c.ops) (context.*op)();
        EXPECT_EQ(mContext->mGameStatus, c.result);
    }
}

// The enemy is registered first on purpose: the expected order follows the team lists, not the
// order of registration. The neutral unit is in neither list, so its view is not started.
TEST_F(BattleContextTest, StartBattleStartsEachViewOnceOwnTeamFirst) {
    AddUnit(GroupType::EnemyTeam, 0, "e1");
    AddUnit(GroupType::SelfTeam, 0, "s1");
    AddUnit(GroupType::SelfTeam, 0, "s2");
    AddUnit(GroupType::NeutralTeam, 0, "n1");
    mContext->StartBattle();
    // The status is no longer None, so this call must do nothing; a second start would repeat the
    // names in mOrder.
    mContext->StartBattle();
    EXPECT_EQ(mOrder, (std::vector<std::string>{"s1", "s2", "e1"}));
    EXPECT_EQ(mContext->mSelfTeamList.size(), 2u);
    EXPECT_EQ(mContext->mEnemyTeamList.size(), 1u);
}

// Each team has a single unit, so one removal empties it. Losing the own team ends the battle,
// while losing the enemy team only raises its event and leaves the battle running. Outside a
// running battle no event is raised, but the team list and the player unit are still updated.
TEST_F(BattleContextTest, RemovalOutcomes) {
    struct Case {
        const char* name;
        bool running;
        bool removeSelf;
        BattleStatus status;
        const char* logLine;
        int selfClear, enemyClear, dead;
    };
    const std::vector<Case> cases = {
        {"own team emptied while running", true, true, BattleStatus::GameOver, "失败", 1, 0, 1},
        {"enemy team emptied while running", true, false, BattleStatus::Running, "敌人死亡", 0, 1, 1},
        {"own team emptied while not running", false, true, BattleStatus::None, nullptr, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mContext->ResetBattle();
        // Cleared after the reset, so that the exact log counts below see lines of this case
        // alone.
        mLog.clear();
        UnitEntity* self = AddUnit(GroupType::SelfTeam, 0);
        UnitEntity* enemy = AddUnit(GroupType::EnemyTeam, 0);
        mContext->mPlayerUnit = self;
        int selfClear = 0, enemyClear = 0;
        std::vector<UnitEntity*> dead;
        mContext->OnSelfClear.Subscribe([&] { ++selfClear; });
        mContext->OnEnemyClear.Subscribe([&] { ++enemyClear; });
        mContext->OnUnitDead.Subscribe([&](UnitEntity* u) { dead.push_back(u); });
        if (c.running) mContext->StartBattle();

        UnitEntity* removed = c.removeSelf ? self : enemy;
        mContext->RemoveUnitEntity(removed);

        EXPECT_EQ(mContext->mGameStatus, c.status);
        EXPECT_EQ(selfClear, c.selfClear);
        EXPECT_EQ(enemyClear, c.enemyClear);
        EXPECT_EQ(dead.size(), size_t(c.dead));
        if (c.logLine) {
            EXPECT_EQ(LogCount(c.logLine), 1);
        }
        // The defeat line may appear only when the own team was cleared. This also covers the case
        // without an expected log line, which the check above leaves out.
        EXPECT_FALSE(LogContains("失败") && !c.selfClear);
        EXPECT_EQ(mContext->mPlayerUnit, c.removeSelf ? nullptr : self);
        const auto& team = c.removeSelf ? mContext->mSelfTeamList : mContext->mEnemyTeamList;
        EXPECT_TRUE(team.empty());
        // The callbacks refer to locals of this pass, so they must be gone before the next case
        // raises the same events.
        mContext->OnSelfClear.Clear();
        mContext->OnEnemyClear.Clear();
        mContext->OnUnitDead.Clear();
    }
}

// The stranger was never registered, and as a neutral unit it belongs to neither team list. Its
// removal still raises OnUnitDead, while both lists keep their one unit and the battle goes on.
TEST_F(BattleContextTest, RemovingAnUnlistedUnitStillReportsWhileRunning) {
    AddUnit(GroupType::SelfTeam, 0);
    AddUnit(GroupType::EnemyTeam, 0);
    auto* stranger = Entity::Create<UnitEntity>();
    stranger->mGroupType = GroupType::NeutralTeam;
    int dead = 0;
    mContext->OnUnitDead.Subscribe([&](UnitEntity*) { ++dead; });
    mContext->StartBattle();
    mContext->RemoveUnitEntity(stranger);
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(mContext->mGameStatus, BattleStatus::Running);
    EXPECT_EQ(mContext->mSelfTeamList.size() + mContext->mEnemyTeamList.size(), 2u);
}

// The first callback records hp and the second max, so the first Invoke gives 5 then 9. With the
// first one gone, the second Invoke adds only its max, 2. The unit can be null because neither
// callback reads it.
TEST_F(BattleContextTest, CallbacksRunInSubscriptionOrderAndTokensUnsubscribe) {
    std::vector<int> calls;
    auto first = mContext->OnHpChanged.Subscribe([&](UnitEntity*, int hp, int) { calls.push_back(hp); });
    mContext->OnHpChanged.Subscribe([&](UnitEntity*, int, int max) { calls.push_back(max); });
    mContext->OnHpChanged.Invoke(nullptr, 5, 9);
    mContext->OnHpChanged.Unsubscribe(first);
    // A token that is already used up must not take off the remaining subscriber.
    mContext->OnHpChanged.Unsubscribe(first);
    mContext->OnHpChanged.Invoke(nullptr, 1, 2);
    EXPECT_EQ(calls, (std::vector<int>{5, 9, 2}));
}

// With a scale of 2 a one-second timer is due after about 30 frames, so 31 are enough; unscaled it
// would need about 60.
TEST_F(BattleContextTest, FrameAndFixedStepsAreScaled) {
    mContext->mTimeScale = 2;
    UnitEntity* unit = AddUnit(GroupType::SelfTeam, 0);
    int runs = 0;
    unit->StartScheduler([&] { ++runs; }, 1.0f, 0);
    std::vector<float> steps;
    mContext->OnFixedUpdate.Subscribe([&](float dt) { steps.push_back(dt); });
    mContext->StartBattle();
    Step(31);
    EXPECT_EQ(runs, 1);
    ASSERT_FALSE(steps.empty());
    // Subscribers receive the scaled step length and need not apply the scale themselves.
    EXPECT_FLOAT_EQ(steps.front(), engine::Time::fixedDeltaTime * 2);
}

TEST_F(BattleContextTest, ResetFreesTheBattleAndStartsAFreshMaster) {
    // Three units with one child each make the six live entities expected below. The master is not
    // part of that count, which is why it can be 0 after the reset while a master exists.
    for (int i = 0; i < 3; ++i) AddUnit(GroupType::SelfTeam, 0)->CreateChild<UnitEntity>();
    // Set so that the reset has a player unit to forget; otherwise the later null check would
    // prove nothing.
    mContext->mPlayerUnit = mContext->mSelfTeamList.front();
    mContext->StartBattle();
    MasterEntity* before = MasterEntity::Instance;
    EXPECT_EQ(MasterEntity::LiveEntityCount(), 6);

    mContext->ResetBattle();
    EXPECT_EQ(MasterEntity::LiveEntityCount(), 0);
    EXPECT_NE(MasterEntity::Instance, nullptr);
    (void)before;
    EXPECT_TRUE(MasterEntity::Instance->Entities.empty());
    EXPECT_TRUE(mContext->mSelfTeamList.empty());
    EXPECT_EQ(mContext->mPlayerUnit, nullptr);
    EXPECT_EQ(mContext->mGameStatus, BattleStatus::None);
    Step(2);  // the destroyed units took their views out of the scene
    EXPECT_EQ(Scene().Find("unit"), nullptr);
}

TEST_F(BattleContextTest, DestroyedContextFreesItsBattleAndAReloadWorks) {
    AddUnit(GroupType::SelfTeam, 0);
    engine::World::Instance().Destroy(mContext->GetGameObject());
    // The destruction is complete after this frame. From here mContext points to a destroyed
    // context and must not be used; the test goes on with the reloaded one.
    Step(1);
    EXPECT_EQ(BattleContext::Instance, nullptr);
    EXPECT_EQ(MasterEntity::Instance, nullptr);

    // No frame is stepped after this, so the new context must register itself as the instance
    // while it is being added.
    auto* reloaded = Scene().CreateObject("battle")->AddComponent<BattleContext>();
    EXPECT_EQ(BattleContext::Instance, reloaded);
    EXPECT_EQ(MasterEntity::LiveEntityCount(), 0);
}

// Without a view the unit answers with zero position and radius instead of reading a missing view.
// With one, the position follows the view's object but drops z: {3, 4, 5} becomes {3, 4, 0}.
TEST_F(BattleContextTest, UnitWithoutItsViewStandsAtTheOrigin) {
    auto* unit = Entity::Create<UnitEntity>();
    EXPECT_EQ(unit->mPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(unit->GetRaduis(), 0);
    UnitEntity* placed = AddUnit(GroupType::SelfTeam, 3);
    ViewOf(placed)->GetGameObject()->SetWorldPosition({3, 4, 5});
    EXPECT_EQ(placed->mPosition(), (engine::Vector3{3, 4, 0}));
}

// Any side named in the filter is replaced by the opponents of the attacker, and the neutral flag
// passes through unchanged. An enemy attacker naming both sides thus gets SelfTeam alone. A
// neutral attacker is treated like one of the own team, so SelfTeam with NeutralTeam becomes
// EnemyTeam with NeutralTeam.
TEST_F(BattleContextTest, SideFilterFlipsForTheAttackersSide) {
    struct Case {
        GroupType attacker, filter, result;
    };
    const GroupType both = GroupType::SelfTeam | GroupType::EnemyTeam;
    const std::vector<Case> cases = {
        {GroupType::EnemyTeam, GroupType::EnemyTeam, GroupType::SelfTeam},
        {GroupType::EnemyTeam, GroupType::SelfTeam, GroupType::SelfTeam},
        {GroupType::EnemyTeam, both, GroupType::SelfTeam},
        {GroupType::EnemyTeam, GroupType::NeutralTeam, GroupType::NeutralTeam},
        {GroupType::SelfTeam, GroupType::SelfTeam, GroupType::EnemyTeam},
        {GroupType::SelfTeam, GroupType::EnemyTeam, GroupType::EnemyTeam},
        {GroupType::SelfTeam, both, GroupType::EnemyTeam},
        {GroupType::NeutralTeam, GroupType::SelfTeam | GroupType::NeutralTeam,
         GroupType::EnemyTeam | GroupType::NeutralTeam},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameFunction::ConverGroup(c.attacker, c.filter), c.result)
            << int(c.attacker) << " " << int(c.filter);
    }
}

// Between units both radii are subtracted: 3 - 0.5 - 0.5 = 2. From a point only the unit's own
// radius counts: |1 - 3| - 0.5 = 1.5. A null unit is reported as the largest float, so it counts
// as farthest away and not as near.
TEST_F(BattleContextTest, DistancesAlongTheFlatPlane) {
    UnitEntity* a = AddUnit(GroupType::SelfTeam, 0);
    UnitEntity* b = AddUnit(GroupType::EnemyTeam, 3);
    ViewOf(b)->GetGameObject()->SetWorldPosition({3, 7, 0});  // y is not part of the distance
    const float big = std::numeric_limits<float>::max();
    EXPECT_FLOAT_EQ(GameFunction::UnitDistance(a, b), 2.0f);
    EXPECT_EQ(GameFunction::UnitDistance(a, nullptr), big);
    EXPECT_FLOAT_EQ(GameFunction::DistancePointToUnitBorder({1, 0, 0}, b), 1.5f);
    EXPECT_EQ(GameFunction::DistancePointToUnitBorder({3.2f, 0, 0}, b), 0.0f);  // inside the radius
    EXPECT_EQ(GameFunction::DistancePointToUnitBorder({}, nullptr), big);
    ViewOf(b)->GetGameObject()->SetWorldPosition({0, 0, 0});
    // Overlapping units give a negative distance, 0 - 1 = -1, whereas the distance from a point
    // stops at 0.
    EXPECT_FLOAT_EQ(GameFunction::UnitDistance(a, b), -1.0f);
}

TEST_F(BattleContextTest, CircleRangeSkipsImmuneUnitsAndListsOwnTeamFirst) {
    UnitEntity* e1 = AddUnit(GroupType::EnemyTeam, 1);
    UnitEntity* s1 = AddUnit(GroupType::SelfTeam, 2);
    UnitEntity* s2 = AddUnit(GroupType::SelfTeam, 10);
    UnitEntity* immune = AddUnit(GroupType::EnemyTeam, 1);
    // Writes the counter directly, so no buff is needed to make the unit immune.
    immune->mBuffStatusCounts[StatusType::ImmuneDamage] = 1;
    const GroupType both = GroupType::SelfTeam | GroupType::EnemyTeam;
    // The range is compared with the distance from the point to the unit's border: e1 is at 0.5,
    // s1 at 1.5 and s2 at 9.5. The first band takes s1 and e1, the band from 2 to 20 only s2.
    EXPECT_EQ(mContext->GetUnitsByCircleRange({}, 0, 5, both), (std::vector<UnitEntity*>{s1, e1}));
    EXPECT_EQ(mContext->GetUnitsByCircleRange({}, 0, 5, GroupType::EnemyTeam), std::vector<UnitEntity*>{e1});
    EXPECT_EQ(mContext->GetUnitsByCircleRange({}, 2, 20, both), std::vector<UnitEntity*>{s2});
    EXPECT_TRUE(mContext->GetUnitsByCircleRange({}, 0, 5, GroupType::NeutralTeam).empty());

    // The argument is the group of the one who asks, not the group to look for.
    EXPECT_EQ(mContext->FindFirstEnemyUnit(GroupType::SelfTeam), e1);
    EXPECT_EQ(mContext->FindFirstEnemyUnit(GroupType::EnemyTeam), s1);
    mContext->ResetBattle();
    EXPECT_EQ(mContext->FindFirstEnemyUnit(GroupType::SelfTeam), nullptr);
}

// The group is read relative to the asker: EnemyTeam means its opponents, SelfTeam its own side,
// and NeutralTeam both teams. The asker itself is a candidate at distance 0, so a band that starts
// above 0 is needed to find someone else on its side.
TEST_F(BattleContextTest, NearestUnitSearches) {
    UnitEntity* self = AddUnit(GroupType::SelfTeam, 0);
    UnitEntity* friendNear = AddUnit(GroupType::SelfTeam, 2);
    UnitEntity* enemyA = AddUnit(GroupType::EnemyTeam, 3);
    UnitEntity* enemyB = AddUnit(GroupType::EnemyTeam, -3);  // the same border distance, registered later
    UnitEntity* immune = AddUnit(GroupType::EnemyTeam, 1);
    immune->mBuffStatusCounts[StatusType::ImmuneDamage] = 1;
    struct Case {
        const char* name;
        UnitEntity* asker;
        GroupType group;
        Range range;
        UnitEntity* found;
    };
    // Distances run from the asker's centre to the other unit's border. From self both enemies are
    // at 3 - 0.5 = 2.5, and the later one does not replace the first on a tie. From enemyA at 3,
    // friendNear is at 1 - 0.5 = 0.5 and lies inside the band that starts at 0.1, while the asker
    // at 0 falls out.
    const std::vector<Case> cases = {
        {"tie goes to the earliest registered, immune skipped", self, GroupType::EnemyTeam, {0, 10}, enemyA},
        {"enemy search with End 0 finds none", self, GroupType::EnemyTeam, {0, 0}, nullptr},
        {"friend search with End 0 is the asker", self, GroupType::SelfTeam, {0, 0}, self},
        {"friend search from 0 finds the asker itself", self, GroupType::SelfTeam, {0, 10}, self},
        {"friend search past the asker", self, GroupType::SelfTeam, {0.5f, 10}, friendNear},
        {"enemy's enemies are the own team", enemyB, GroupType::EnemyTeam, {0, 10}, self},
        {"nothing in the band", self, GroupType::EnemyTeam, {5, 10}, nullptr},
        {"any group searches both teams", enemyA, GroupType::NeutralTeam, {0, 10}, enemyA},
        {"any group past the asker", enemyA, GroupType::NeutralTeam, {0.1f, 10}, friendNear},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mContext->FindNearUnit(c.asker, c.group, c.range), c.found) << c.name;
    }
}

// The point is 0.5 from the centre and inside the radius of 1, so its distance becomes 0. A band
// from 0 to 0 still takes it, which shows that both limits are inclusive.
TEST_F(BattleContextTest, PointInsideARadiusIsAtBorderDistanceZero) {
    UnitEntity* enemy = AddUnit(GroupType::EnemyTeam, 4);
    ViewOf(enemy)->radius = 1;
    EXPECT_EQ(mContext->GetUnitsByCircleRange({4.5f, 0, 0}, 0, 0, GroupType::EnemyTeam),
              std::vector<UnitEntity*>{enemy});
}

// Single looks only at the given target and whether its group passes the filter, so immunity does
// not exclude it. Circle gathers units around the point and skips immune ones. In both, the filter
// is first turned to the attacker's side.
TEST_F(BattleContextTest, DamageRanges) {
    UnitEntity* self = AddUnit(GroupType::SelfTeam, 0);
    UnitEntity* enemy = AddUnit(GroupType::EnemyTeam, 2);
    UnitEntity* immune = AddUnit(GroupType::EnemyTeam, 2);
    immune->mBuffStatusCounts[StatusType::ImmuneDamage] = 1;
    const GroupType both = GroupType::SelfTeam | GroupType::EnemyTeam;
    // A maximum of 10 reaches every unit placed here, so group and immunity alone decide the
    // Circle cases.
    auto config = [](DamageRangeType type) {
        DamageRangeConfig c;
        c.mDamageRangeType = type;
        c.mMaxRange = 10;
        return c;
    };
    struct Case {
        const char* name;
        DamageRangeType type;
        UnitEntity* target;
        GroupType filter, attacker;
        std::vector<UnitEntity*> hit;
    };
    const std::vector<Case> cases = {
        {"single takes an immune target",
         DamageRangeType::Single,
         immune,
         GroupType::EnemyTeam,
         GroupType::SelfTeam,
         {immune}},
        {"single outside the filter",
         DamageRangeType::Single,
         self,
         GroupType::EnemyTeam,
         GroupType::SelfTeam,
         {}},
        {"single without a target", DamageRangeType::Single, nullptr, both, GroupType::SelfTeam, {}},
        {"enemy attacker naming both sides hits its opponents only",
         DamageRangeType::Circle,
         nullptr,
         both,
         GroupType::EnemyTeam,
         {self}},
        {"own attacker naming both sides hits the enemies",
         DamageRangeType::Circle,
         nullptr,
         both,
         GroupType::SelfTeam,
         {enemy}},
        {"unknown range type", static_cast<DamageRangeType>(7), enemy, both, GroupType::SelfTeam, {}},
    };
    // An unknown range type hits nobody, even with a valid target given.
    for (const auto& c : cases) {
        EXPECT_EQ(mContext->GetTargetUnits(config(c.type), c.target, {}, 0, c.filter, c.attacker), c.hit)
            << c.name;
    }
}

TEST_F(BattleContextTest, SectorAcrossZeroDegrees) {
    // Bearing b lies along (-sin b, cos b); distances between units run along x only.
    auto at = [this](float bearing, const std::string& name) {
        // Bearings are in degrees, but the sine and cosine take radians.
        const float r = bearing * 3.14159265f / 180.0f;
        UnitEntity* unit = AddUnit(GroupType::EnemyTeam, 0, name);
        ViewOf(unit)->GetGameObject()->SetWorldPosition({-std::sin(r) * 5, std::cos(r) * 5, 0});
        return unit;
    };
    UnitEntity* u340 = at(340, "u340");
    UnitEntity* u10 = at(10, "u10");
    at(180, "u180");
    at(300, "u300");
    DamageRangeConfig sector;
    sector.mDamageRangeType = DamageRangeType::Sector;
    sector.mMaxRange = 10;
    sector.mAngel = 90;
    // The sector reaches 45 degrees to each side of 350, from 305 over zero to 35. The units at
    // 340 and 10 are inside; the one at 300 misses the edge by 5 degrees. A plain test between the
    // lower and upper bound would fail, since 305 is larger than 35.
    EXPECT_EQ(mContext->GetTargetUnits(sector, nullptr, {}, 350, GroupType::EnemyTeam, GroupType::SelfTeam),
              (std::vector<UnitEntity*>{u340, u10}));
    sector.mAngel = 360;  // ends meet: the whole circle
    EXPECT_EQ(
        mContext->GetTargetUnits(sector, nullptr, {}, 350, GroupType::EnemyTeam, GroupType::SelfTeam).size(),
        4u);
}

}  // namespace
