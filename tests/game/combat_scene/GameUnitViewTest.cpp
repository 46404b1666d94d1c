/*
 * Checks the view of a unit with and without a model: radius, animation speed and timing,
 * attachment points, visibility, start and death. With a model, the answers come from the
 * configuration component inside the model template, scaled by the model scale and the battle's
 * time scale. Without one, the view must fall back to fixed values and its own object. The views
 * are set up before their first frame, because that frame builds the unit entity and applies the
 * radius to the collider and the agent.
 */
#include "combat_framework/GameUnitView.h"

#include <gtest/gtest.h>

#include "CombatSceneFixture.h"
#include "combat_framework/AnimationConfig.h"
#include "combat_framework/MasterEntity.h"
#include "engine/anim/Animator.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/ui/Template.h"

namespace {

using Vorn::Combat::AnimationConfig;
using Vorn::Combat::AnimationType;
using Vorn::Combat::GameUnitView;
using Vorn::Combat::GroupType;
using Vorn::Combat::ViewPointType;

// Only Attack has a timing entry and only HardTop has a point, which leaves other animation types
// and points free to test the fallbacks.
const char* kModel = R"({"components": [
    {"class": "Animator", "controller": "Model.controller"},
    {"class": "AnimationConfig", "mModeRadius": 0.5,
     "mModelPoints": [{"mViewPointType": "HardTop", "mGameObject": "Top"}],
     "mAnimationTimes": [{"mAnimationType": "Attack", "mTotalTime": 0.6, "mKeyPointTime": 0.25}]}],
  "children": [{"name": "Top"}]})";

// The state names are what the tests compare with after a play request. Attack, Release and Dead
// do not loop.
const char* kController = R"({"default": "Idle", "states": [
    {"name": "Idle"}, {"name": "Move"}, {"name": "Attack", "loop": false}, {"name": "Release", "loop": false},
    {"name": "Dead", "loop": false}]})";

class GameUnitViewTest : public combat_scene_test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        WriteTemplate("Model.controller", kController);
        WriteTemplate("Model.prefab", kModel);
        // A scale other than 1 makes a radius that skipped the scaling visible: it would read 0.5
        // and not 1.
        mAsset.UnitModeScale = 2;
    }
    // A view as the demo builds one: capsule, agent and model root, the model set before it starts.
    GameUnitView* MakeView(bool withModel = true) {
        engine::GameObject* object = Scene().CreateObject("unit");
        object->AddComponent<engine::CapsuleCollider>();
        object->AddComponent<engine::NavMeshAgent>();
        auto* view = object->AddComponent<GameUnitView>();
        view->mModelRoot = object->CreateChild("ModelRoot");
        view->mUnitData = &mAsset;
        view->mGroupType = GroupType::SelfTeam;
        // Leaving the model out gives a view with no animator and no configuration, the case the
        // fallback tests need.
        if (withModel) view->UpdateMode("Model.prefab", mAsset.UnitModeScale);
        return view;
    }
};

TEST_F(GameUnitViewTest, ModelConfigAnswersTheViewsQuestions) {
    GameUnitView* view = MakeView();
    view->GetGameObject()->GetTransform().localPosition = {3, 1, 7};
    mContext->mTimeScale = 2;
    Step(1);
    ASSERT_TRUE(view->mAnimator);
    ASSERT_TRUE(view->mAnimationConfig);
    // The z of 7 set above comes back as 0: the view reports its position in the x-y plane.
    EXPECT_EQ(view->GetPosition(), (engine::Vector3{3, 1, 0}));
    EXPECT_FLOAT_EQ(view->GetRaduis(), 1.0f) << "0.5 × the model scale 2";
    EXPECT_FLOAT_EQ(view->GetNavMeshAgent()->radius, 1.0f);
    EXPECT_FLOAT_EQ(view->GetGameObject()->GetComponent<engine::CapsuleCollider>()->radius, 1.0f);

    view->PlayAnimation(AnimationType::DefaultAttack, 1.5f);
    EXPECT_EQ(view->mAnimator->CurrentStateName(), "Attack");
    // The requested speed is multiplied by the battle's time scale: 1.5 × 2 = 3. SetAnimationSpeed
    // below follows the same rule, 0.5 × 2 = 1.
    EXPECT_FLOAT_EQ(view->mAnimator->speed, 3);
    view->SetAnimationSpeed(0.5f);
    EXPECT_FLOAT_EQ(view->mAnimator->speed, 1);

    EXPECT_FLOAT_EQ(view->GetAnimTotalTime(AnimationType::Move), 1) << "no timing entry";
    EXPECT_FLOAT_EQ(view->GetAnimKeyPointTime(AnimationType::Move), 0);
    // DefaultAttack finds its time in the Attack entry, just as it played the Attack state above.
    EXPECT_FLOAT_EQ(view->GetAnimTotalTime(AnimationType::DefaultAttack), 0.6f);
    // The time left after the key point is the total minus the key point: 0.6 - 0.25 = 0.35.
    EXPECT_FLOAT_EQ(view->GetAnimKeyPointLeftTime(AnimationType::Attack), 0.35f);

    EXPECT_EQ(view->GetPointGameObject(ViewPointType::HardTop)->GetName(), "Top");
    EXPECT_EQ(view->GetPointGameObject(ViewPointType::Foot), view->mAnimationConfig->GetGameObject())
        << "a point the model lacks is the model itself";
    view->SetVisiable(false);
    EXPECT_FALSE(view->mModelRoot->IsActiveSelf());
}

TEST_F(GameUnitViewTest, WithoutConfigTheViewUsesItsOwnObjectAndRadiusOne) {
    GameUnitView* view = MakeView(false);
    Step(1);
    EXPECT_FLOAT_EQ(view->GetRaduis(), 1);
    EXPECT_EQ(view->GetPointGameObject(ViewPointType::HardTop), view->GetGameObject());
    // Without a configuration the total time is 0, unlike the 1 returned when a configuration
    // exists but has no entry for the type.
    EXPECT_FLOAT_EQ(view->GetAnimTotalTime(AnimationType::Attack), 0);
    view->PlayAnimation(AnimationType::DefaultAttack, 1);  // no animator: nothing, no crash
}

// The view is added after StartBattle, so it was not there when the battle began and has to be
// told during its own build. Counting the calls catches a second notification as well as a missing
// one.
TEST_F(GameUnitViewTest, ViewStartedWhileRunningGetsGameStartDuringItsBuild) {
    struct StartView : GameUnitView {
        int starts = 0;
        void OnGameStart() override { ++starts; }
    };
    mContext->StartBattle();
    auto* view = Scene().CreateObject("late")->AddComponent<StartView>();
    view->mUnitData = &mAsset;
    view->mGroupType = GroupType::EnemyTeam;
    Step(1);
    EXPECT_EQ(view->starts, 1);
}

TEST_F(GameUnitViewTest, DeathWithoutAnimatorOrConfigStillCompletes) {
    GameUnitView* view = MakeView(false);
    MakeView(false);  // a friend, so the battle goes on
    // The group is changed before the first step, while the view has not yet been built into a
    // team.
    MakeView(false)->mGroupType = GroupType::EnemyTeam;
    Step(1);
    mContext->StartBattle();
    Vorn::Combat::UnitEntity* unit = UnitOf(view);
    // Only the flag is set here; the next step notices it and runs the death, which takes the unit
    // off its team and disables the collider and the agent.
    unit->mIsDead = true;
    Step(1);
    // Two views joined SelfTeam, so one remains after the death.
    EXPECT_EQ(mContext->mSelfTeamList.size(), 1u) << "the unit left its team";
    EXPECT_FALSE(view->GetGameObject()->GetComponent<engine::CapsuleCollider>()->IsEnabled());
    EXPECT_FALSE(view->GetNavMeshAgent()->IsEnabled());
    // The removal must not wait for a death animation, as this view has no animator that could
    // report its end.
    Advance(4.1f);
    EXPECT_TRUE(unit->IsDisposed) << "gone four seconds later";
}

TEST_F(GameUnitViewTest, DeadViewPlaysItsDeathAndSwitchesOffContacts) {
    GameUnitView* view = MakeView();
    Step(1);
    // Calls the view's hook directly, without marking the entity dead, so this covers the view's
    // part of a death alone.
    view->OnDead();
    EXPECT_EQ(view->mAnimator->CurrentStateName(), "Dead");
    EXPECT_FALSE(view->GetGameObject()->GetComponent<engine::CapsuleCollider>()->IsEnabled());
}

// An empty object name in a model point must surface as an error when the template is
// instantiated, naming the point concerned. The ASSERT on the size guards the access to the first
// error that follows.
TEST_F(GameUnitViewTest, TemplateLintRefusesAModelPointWithoutItsObject) {
    WriteTemplate("Broken.prefab", R"({"components": [{"class": "AnimationConfig",
        "mModelPoints": [{"mViewPointType": "Body", "mGameObject": ""}]}]})");
    const engine::Template::Result r = engine::Template::Instantiate("Broken.prefab", nullptr);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("point Body names no object"), std::string::npos) << r.errors[0];
}

}  // namespace
