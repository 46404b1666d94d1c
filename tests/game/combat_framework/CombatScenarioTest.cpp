/*
 * Plays whole battles on the engine's frame loop, from placed views to the freed master entity.
 * The fighters share one asset with two buffs, and after StartBattle the test advances time only
 * through Step, in frames of 1/60 s. Units are held through entity handles, because the last
 * checks come after the battle is freed, when a handle reads as null while a raw pointer would
 * dangle. One test lets the life times run out, the other tears the battle down midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/EntityHandle.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewBase.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace {

using Vorn::Combat::BuffDataObject;
using Vorn::Combat::GroupType;
using Vorn::Combat::UnitEntity;

// Builds a buff script whose single action waits, so it occupies an execution for a known time
// without touching the unit's attributes or status.
std::shared_ptr<Vorn::Combat::EventData> ScenarioScript(Vorn::Combat::EventExecType type, float wait,
                                                        float interval = 1) {
    auto script = std::make_shared<Vorn::Combat::EventData>(Vorn::Combat::ActionExcutionReason::Buff);
    script->IsEventTrigger = true;
    script->EventExecType = type;
    script->ExecInterval = interval;
    auto action = std::make_shared<Vorn::Combat::Action_WaitTime>();
    action->mWaitTime = wait;
    script->ActionList = {action};
    return script;
}

class ScenarioView : public Vorn::Combat::UnitViewBase {};

// Two teams of three fighters with an aura and a timed stun; only life times end the battle.
class CombatScenarioTest : public combat_test::ContextTest<> {
  protected:
    void SetUp() override {
        ContextTest::SetUp();
        auto aura = std::make_shared<BuffDataObject>();
        aura->Id = "Aura";
        aura->Name = "光环";
        aura->AttributeModifyList = {
            {Vorn::Combat::AttributeType::AttackPowerAdd, OperatorType::Increase, 5}};
        // The script waits 0.5 against an interval of 1, so one run can end before the next is
        // due.
        aura->EventDataList = {ScenarioScript(Vorn::Combat::EventExecType::Interval, 0.5f)};
        auto stun = std::make_shared<BuffDataObject>();
        stun->Id = "Stun";
        stun->Name = "眩晕";
        stun->DefaultContinueTime = 2;
        // The status is a bit mask, so one buff can forbid moving and attacking together.
        stun->StatusType = static_cast<int>(Vorn::Combat::StatusType::MoveForbid) |
                           static_cast<int>(Vorn::Combat::StatusType::AttackForbid);
        // The wait of 3 outlasts the buff's own 2, so the stun can run out while its script is
        // still waiting.
        stun->EventDataList = {ScenarioScript(Vorn::Combat::EventExecType::Now, 3)};
        mFighter.Id = "Fighter";
        mFighter.BuffList = {aura, stun};
    }
    // A leftTime of -1 means no expiry: the two own units spawned with it are still in their team
    // at the end.
    UnitEntity* Spawn(GroupType group, float x, float leftTime) {
        auto* view = Scene().CreateObject("fighter")->AddComponent<ScenarioView>();
        view->mUnitData = &mFighter;
        view->mGroupType = group;
        view->mLeftTime = leftTime;
        view->GetGameObject()->SetWorldPosition({x, 0, 0});
        Step(1, 1.0f / 60);  // the engine starts the view, which builds its unit
        return view->mUnitEntity.Get();
    }

    UnitDataObject mFighter;
};

TEST_F(CombatScenarioTest, LifeTimesEmptyTheEnemyTeamThroughAPauseAndTheResetFreesEverything) {
    std::vector<Vorn::Combat::EntityHandle<UnitEntity>> units;
    // Handles 0 to 2 are the own team, where the unit at x = 1 gets 4 s, and handles 3 to 5 are
    // the enemies with 2, 3 and 5 s.
    for (float x : {0.f, 1.f, 2.f}) units.emplace_back(Spawn(GroupType::SelfTeam, x, x == 1.f ? 4 : -1));
    for (float leftTime : {2.f, 3.f, 5.f}) units.emplace_back(Spawn(GroupType::EnemyTeam, 10, leftTime));
    int enemyClears = 0;
    mContext->OnEnemyClear.Subscribe([&enemyClears] { ++enemyClears; });
    ASSERT_EQ(mContext->mEnemyTeamList.size(), 3u);
    mContext->StartBattle();
    EXPECT_EQ(units[0]->StatusCount(Vorn::Combat::StatusType::MoveForbid), 1);

    Step(60, 1.0f / 60);  // 1 s
    mContext->PasueBattle();
    // This enemy has about 1 of its 2 s left, so it would expire during the 5 s of paused frames
    // if the pause did not hold.
    const float left = units[3]->mLeftTime;
    Step(300, 1.0f / 60);  // nothing advances while paused
    EXPECT_EQ(units[3]->mLeftTime, left);
    EXPECT_EQ(mContext->mEnemyTeamList.size(), 3u);
    mContext->ResumeBattle();

    int frames = 0;
    // The cap of 600 frames, or 10 s, makes a battle that does not end fail the checks below
    // instead of hanging.
    while (!mContext->mEnemyTeamList.empty() && frames < 600) {
        Step(1, 1.0f / 60);
        ++frames;
    }
    EXPECT_TRUE(mContext->mEnemyTeamList.empty());
    // Adds the second before the pause and leaves out the paused frames: 240 frames give 1 + 4 =
    // 5.
    EXPECT_NEAR(1 + frames / 60.0f, 5, 0.05f);  // the last enemy had 5 s
    EXPECT_EQ(enemyClears, 1);
    EXPECT_TRUE(LogContains("敌人死亡"));
    EXPECT_FALSE(LogContains("失败"));
    EXPECT_EQ(mContext->mSelfTeamList.size(), 2u);  // the own unit with 4 s has expired too
    EXPECT_EQ(units[0]->StatusCount(Vorn::Combat::StatusType::MoveForbid), 0);  // the stun ran out
    EXPECT_EQ(units[0]->mAttributeComponent->Get(Vorn::Combat::AttributeType::AttackPowerAdd), 5);
    // Only two units remain, so reaching 30 relies on finished executions staying listed.
    EXPECT_GE(Vorn::Combat::MasterEntity::Instance->Entities[typeid(Vorn::Combat::EventExecution)].size(),
              5u * 6);

    mContext->ResetBattle();
    EXPECT_EQ(Vorn::Combat::MasterEntity::LiveEntityCount(), 0);
    EXPECT_EQ(Vorn::Combat::EventExecution::CurExecEventCount, 0);
    for (const auto& unit : units) EXPECT_EQ(unit.Get(), nullptr);
    EXPECT_TRUE(mContext->mSelfTeamList.empty());
}

TEST_F(CombatScenarioTest, DestroyingTheContextFreesTheBattle) {
    Vorn::Combat::EntityHandle<UnitEntity> unit(Spawn(GroupType::SelfTeam, 0, -1));
    mContext->StartBattle();
    // After 1.5 s the 2 s stun is still active and its script still waiting, so the teardown has
    // to end a running event.
    Step(90, 1.0f / 60);
    ASSERT_NE(unit.Get(), nullptr);
    engine::World::Instance().Destroy(mContext->GetGameObject());
    Step(1, 1.0f / 60);
    EXPECT_EQ(unit.Get(), nullptr);
    EXPECT_EQ(Vorn::Combat::MasterEntity::Instance, nullptr);
    EXPECT_EQ(Vorn::Combat::EventExecution::CurExecEventCount, 0);
}

}  // namespace
