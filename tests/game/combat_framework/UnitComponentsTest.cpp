/*
 * Exercises the components hanging on a unit: movement, navigation, behaviour locks, the view and
 * the execution of normal behaviours. Most tests place a unit, reach for one of its components and
 * check both the component's own state and what it did to the executions or scene objects it
 * controls. Small subclasses open up what the tests need to see or set, such as the animations
 * played and the current behaviour. Time passes only where a test calls Frame or Step; the other
 * effects have to show at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/ActionMotionExecutionEntity.h"
#include "combat_framework/BehaviorComponent.h"
#include "combat_framework/BehaviorNormalExecution.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/MotionComponent.h"
#include "combat_framework/UnitViewComponent.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/physics/NavMeshAgent.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/BehaviorNormal.h"

namespace {

using Vorn::Combat::AnimationType;
using Vorn::Combat::Entity;
using Vorn::Combat::GroupType;
using Vorn::Combat::StatusType;
using Vorn::Combat::UnitEntity;

// A move that never ends by itself.
class EndlessMove : public Vorn::Combat::ActionMotionExecutionEntity {};

// A view that counts the animations it is asked to play.
class AnimatedView : public Vorn::Combat::UnitViewBase {
  public:
    std::vector<AnimationType> played;
    void PlayAnimation(AnimationType type, float) override { played.push_back(type); }
};

// A behaviour slot whose current behaviour a test can set.
class SettableBehavior : public Vorn::Combat::BehaviorComponent {
  public:
    // mCurBehavior is set directly, without a behaviour asset or a start through the component, so
    // a test can use any execution as the running one.
    void Set(Vorn::Combat::ExecutionEntity* execution) { mCurBehavior = execution; }
};

class UnitComponentsTest : public combat_test::UnitTest {
  protected:
    // InitUnit is called by hand, so the unit exists on return without a scene step. It needs
    // mUnitData to be set first. The view is kept in mView for the tests that look at it
    // afterwards.
    UnitEntity* PlaceAnimated() {
        mView = Scene().CreateObject("animated")->AddComponent<AnimatedView>();
        mView->mUnitData = &mUnitAsset;
        mView->InitUnit();
        return mView->mUnitEntity.Get();
    }
    EndlessMove* BeginMove(UnitEntity* unit) {
        auto* move = Entity::Create<EndlessMove>();
        // The executor has to be known before the begin, because beginning is what enters the move
        // in that unit's motion component.
        move->mExecutor = unit;
        move->BeginExecute();
        return move;
    }

    AnimatedView* mView = nullptr;
};

TEST_F(UnitComponentsTest, OneMoveAtATimeAndNavigationAnswers) {
    UnitEntity* unit = Place(GroupType::SelfTeam, 0);
    Vorn::Combat::MotionComponent& motion = *unit->mMotionComponent;
    EXPECT_FALSE(motion.IsEnableNav());
    // Without an agent navigation counts as finished, so code that waits for the end of a path is
    // not held up on such a unit.
    EXPECT_TRUE(motion.IsNavFinished());
    motion.SetNavStop(true);  // nothing without an agent

    EndlessMove* first = BeginMove(unit);
    EXPECT_EQ(motion.mCurMoveExecution, first);
    // A running move listens to the context's fixed update.
    EXPECT_TRUE(mContext->OnFixedUpdate.HasSubscribers());
    EndlessMove* second = BeginMove(unit);
    EXPECT_TRUE(first->IsDisposed);
    EXPECT_EQ(motion.mCurMoveExecution, second);
    EXPECT_FALSE(LogContains("正在执行其他移动操作"));  // the begin stops the old move first
    // first is already disposed by now; putting it back makes the component believe a move is
    // still running when second is applied.
    motion.mCurMoveExecution = first;  // a stale record still held: applying warns and ends it
    motion.ApplyMove(second);
    EXPECT_TRUE(LogContains("正在执行其他移动操作"));
    motion.StopMove();
    EXPECT_TRUE(second->IsDisposed);
    EXPECT_EQ(motion.mCurMoveExecution, nullptr);

    motion.Move({2, 1, 0});
    EXPECT_FLOAT_EQ(unit->mPosition().x, 2);
    // The argument is a target and not a step: from x 2, a step of -1 would have ended at 1.
    motion.MovePosition({-1, 0, 0});
    EXPECT_FLOAT_EQ(unit->mPosition().x, -1);
}

TEST_F(UnitComponentsTest, AgentOfTheViewIsKeptAndAsked) {
    auto* view = Scene().CreateObject("navigating")->AddComponent<combat_test::PlainUnitView>();
    // The agent is added before InitUnit, so it is already on the object when the unit and its
    // motion component are built.
    auto* agent = view->GetGameObject()->AddComponent<engine::NavMeshAgent>();
    view->mUnitData = &mUnitAsset;
    view->InitUnit();
    Vorn::Combat::MotionComponent& motion = *view->mUnitEntity->mMotionComponent;
    EXPECT_EQ(motion.mNavMeshAgent(), agent);
    EXPECT_TRUE(motion.IsNavFinished());
    // Some distance left to go is enough for navigation to count as unfinished; the agent needs no
    // real path for this.
    agent->remainingDistance = 0.5f;
    EXPECT_FALSE(motion.IsNavFinished());
    motion.SetNavStop(true);
    EXPECT_TRUE(agent->isStopped);
    motion.SetObstacleAvoidanceEnable(false);
    EXPECT_EQ(agent->obstacleAvoidanceType, engine::ObstacleAvoidanceType::NoObstacleAvoidance);
    // Switching avoidance on selects the low quality kind, so a caller that wants another one must
    // set it on the agent afterwards.
    motion.SetObstacleAvoidanceEnable(true);
    EXPECT_EQ(agent->obstacleAvoidanceType, engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance);
}

TEST_F(UnitComponentsTest, BehaviorLocksCountAndStopTheCurrentBehavior) {
    // The unit builds its behaviour component from the type name held by the context. Registration
    // and name must both be in place before Place runs, or the static_cast below would be applied
    // to a component of another class.
    Vorn::Combat::TypeRegistry<Vorn::Combat::Component>::Register<SettableBehavior>("SettableBehavior");
    mContext->mBehaviorComponentType = "SettableBehavior";
    UnitEntity* unit = Place(GroupType::SelfTeam, 0);
    auto* behavior = static_cast<SettableBehavior*>(unit->mBehaviorComponent);
    // Locks are counted: two added and one removed leave one, still locked, and only the second
    // removal unlocks. The argument false leaves the current behaviour alone, while true, used
    // further down, also stops it.
    behavior->AddBehaviorLock(false);
    behavior->AddBehaviorLock(false);
    behavior->RemoveBehaviorLock();
    EXPECT_TRUE(behavior->IsBehaviorLocked());
    behavior->RemoveBehaviorLock();
    EXPECT_FALSE(behavior->IsBehaviorLocked());

    // A plain execution like this ends by itself in its first frame. No frame is run here, so it
    // is the lock that disposes it.
    auto* current = Entity::Create<Vorn::Combat::ActionExecutionEntity>();
    current->BeginExecute();
    behavior->Set(current);
    EXPECT_TRUE(behavior->mIsCurBehaviorValid());
    behavior->AddBehaviorLock(true);
    EXPECT_TRUE(current->IsDisposed);
    EXPECT_FALSE(behavior->mIsCurBehaviorValid());
    EXPECT_EQ(behavior->mBehaviorLockCount, 1);
}

TEST_F(UnitComponentsTest, AnimationsAndTurningRespectTheLockAndDeath) {
    UnitEntity* unit = PlaceAnimated();
    Vorn::Combat::UnitViewComponent& view = *unit->mUnitViewComponent;
    view.PlayAnimation(AnimationType::Attack, 1);
    unit->SetRotation(45);
    EXPECT_FLOAT_EQ(unit->mRotation(), 45);
    // While the count is above zero neither animation nor turning gets through, not even the death
    // animation, and the rotation stays at 45.
    unit->mBuffStatusCounts[StatusType::LockAnimation] = 1;
    view.PlayAnimation(AnimationType::Dead, 1);
    unit->SetRotation(90);
    EXPECT_FLOAT_EQ(unit->mRotation(), 45);
    unit->mBuffStatusCounts[StatusType::LockAnimation] = 0;
    unit->mIsDead = true;
    view.PlayAnimation(AnimationType::Move, 1);
    view.PlayAnimation(AnimationType::Dead, 1);
    // The one Dead entry comes from the call after the lock was lifted. Had the locked call got
    // through there would be two, and a Move entry would mean that a dead unit still plays other
    // animations.
    EXPECT_EQ(mView->played, (std::vector<AnimationType>{AnimationType::Attack, AnimationType::Dead}));
}

TEST_F(UnitComponentsTest, ReplacingTheModelRemovesEveryOldOne) {
    const std::string root = mDataDir + "/assets";
    const std::string key = "Common/Battle/Prefab/Fighter.prefab";
    std::filesystem::create_directories(std::filesystem::path(root + "/" + key).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk when the index is written. The catalogue is opened after that, since it needs the
    // index.
    std::ofstream(root + "/" + key) << R"({"children": [{"name": "Body"}]})";
    ASSERT_TRUE(engine::AssetIndexBuilder::Write(root));
    ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
    UnitEntity* unit = PlaceAnimated();
    engine::GameObject* modelRoot = Scene().CreateObject("models");
    mView->mModelRoot = modelRoot;
    // Three old models matter: a loop that removed children by rising index would take old1, then
    // old3, and leave old2 behind.
    for (const char* old : {"old1", "old2", "old3"}) Scene().CreateObject(old)->SetParent(modelRoot);
    unit->mUnitViewComponent->UpdateMode(key, 2);
    Step(1);
    ASSERT_EQ(modelRoot->GetChildren().size(), 1u);
    engine::GameObject* model = modelRoot->GetChildren()[0];
    EXPECT_FLOAT_EQ(model->GetTransform().localScale.x, 2);
    for (const char* old : {"old1", "old2", "old3"}) EXPECT_EQ(Scene().Find(old), nullptr);
}

TEST_F(UnitComponentsTest, NormalBehaviorsRunOneActionDirectlyAndSeveralAsAScript) {
    UnitEntity* unit = Place(GroupType::SelfTeam, 0);
    struct Case {
        const char* name;
        int actions;
        bool makesScript;
    };
    // A single action is run directly and its execution is not a child of the unit. Two actions go
    // through an EventExecution created under the unit. With none, the behaviour logs a message
    // and ends.
    for (const Case c :
         {Case{"one action", 1, false}, Case{"two actions", 2, true}, Case{"none", 0, false}}) {
        SCOPED_TRACE(c.name);
        Vorn::Combat::BehaviorNormal behavior;
        for (int i = 0; i < c.actions; ++i) {
            auto wait = std::make_shared<Vorn::Combat::Action_WaitTime>();
            // Ten seconds keeps the action running past the single frame below, so there is still
            // something to inspect and to end.
            wait->mWaitTime = 10;
            behavior.mEventData.ActionList.push_back(wait);
        }
        Vorn::Combat::ExecData data;
        data.mBehaviorExcutorUnit = unit;
        auto* execution = Vorn::Combat::BehaviorExecutionEntity::Create(behavior, data);
        ASSERT_NE(execution, nullptr);
        EXPECT_EQ(execution->Parent, unit);
        EXPECT_EQ(execution->mExecutor, unit);
        execution->BeginExecute();
        Frame(0.1f);
        auto* normal = static_cast<Vorn::Combat::BehaviorNormalExecution*>(execution);
        if (c.actions == 0) {
            EXPECT_TRUE(execution->IsDisposed);
            EXPECT_TRUE(LogContains("执行行为：未设置动作"));
            continue;
        }
        Vorn::Combat::ExecutionEntity* waited = normal->mCurExecutionEntity;
        ASSERT_NE(waited, nullptr);
        EXPECT_EQ(dynamic_cast<Vorn::Combat::EventExecution*>(waited) != nullptr, c.makesScript);
        EXPECT_EQ(waited->Parent == unit, c.makesScript);
        // Ending the behaviour must take the execution it waits for with it. It also has to happen
        // inside the loop body, because the behaviour holding the actions is destroyed at the end
        // of each pass.
        execution->EndExecute();
        EXPECT_TRUE(waited->IsDisposed);
    }
}

}  // namespace
