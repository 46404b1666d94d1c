/*
 * Checks the release of a skill from start to end: the script of timed actions, the sound, the
 * cool-down, the effect and the result. A unit gets the skill as an ability, the ability creates
 * an execution, and beginning it starts a coroutine whose result is collected in a list. The work
 * then happens in fixed steps of 0.05 s, so the tests count steps to place a check before or after
 * an event. A release can end by its script, by an explicit call or by the loss of its unit, and
 * in each case it must be destroyed once.
 */
#include "combat_framework/SkillExecution_ActionList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "CombatSceneFixture.h"
#include "combat_framework/EffectBase.h"
#include "combat_framework/EffectEntity.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "framework/AudioManager.h"
#include "skill_assets/SkillConfig_ActionList.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/combat/ActionTag.h"
#include "skill_assets/combat/Action_WaitTime.h"

namespace {

using Vorn::Combat::Entity;
using Vorn::Combat::GroupType;
using Vorn::Combat::SkillAbilityEntity;
using Vorn::Combat::SkillDataObject;
using Vorn::Combat::SkillExecution;
using Vorn::Combat::UnitEntity;

constexpr float kStep = 0.05f;

// A template of the battle runtime, which a framework unit must refuse.
class ReleaseTestBattleTemplate : public Vorn::Combat::SkillConfigBase {
  public:
    const char* ClassName() const override { return "SkillConfig_Common"; }
};

class SkillExecutionTest : public combat_scene_test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The raw pointer is kept only to read the record; ownership passes to Audio in the next
        // statement, so the fixture must not delete it.
        mAudio = new engine::RecordingAudio();
        engine::Audio::Install(std::unique_ptr<engine::Audio>(mAudio));
        Scene().CreateObject("AudioManager")->AddComponent<AudioManager>();
        // Four characters are enough, since the tests compare the clip's key and not its content.
        WriteTemplate("Sound/Combat/Whirl.wav", "RIFF");
        WriteTemplate("Burst.prefab", R"({"components": [{"class": "EffectNormal"}]})");
        mView = PlaceUnit(GroupType::SelfTeam, 1);
        PlaceUnit(GroupType::EnemyTeam, 6);
        // The step builds both units before the battle starts, so each side has a member and
        // UnitOf can return the entity.
        Step(1, kStep);
        mContext->StartBattle();
    }
    // A skill of the framework template whose script waits for each given time in turn.
    std::shared_ptr<SkillDataObject> Skill(std::initializer_list<float> waits) {
        auto skill = std::make_shared<SkillDataObject>();
        skill->Id = "CombatWhirl";
        skill->Name = "旋风斩";
        skill->ColdTime = 8;
        skill->mSkillAudioClip = "Sound/Combat/Whirl.wav";
        // With a delay of 0.3 s, the script's length decides whether the sound is heard at all.
        skill->mAudioDelay = 0.3f;
        auto config = std::make_unique<Vorn::Combat::SkillConfig_ActionList>();
        for (float wait : waits) {
            auto action = std::make_shared<Vorn::Combat::Action_WaitTime>();
            action->mWaitTime = wait;
            config->mEventData.ActionList.push_back(action);
        }
        skill->SkillTemplateConfig = std::move(config);
        return skill;
    }
    // Creates and begins a release; the result lands in mResult.
    SkillExecution* Release(std::shared_ptr<SkillDataObject> skill) {
        // The fixture holds a share of the skill, so it outlives the caller's temporary while the
        // release runs.
        mSkillData = std::move(skill);
        mAbility = UnitOf(mView)->AttachSkillAbility(mSkillData);
        auto* execution = dynamic_cast<SkillExecution*>(mAbility->CreateExecution());
        if (!execution) return nullptr;
        execution->mInputPoint = {2, 0, 0};
        Await(execution->BeginExecute());
        return execution;
    }
    // The value is appended only when the release reports its result, possibly many steps later.
    // Using a list lets the tests see that a result arrived once and not twice.
    engine::Task<void> Await(engine::Task<bool> result) {
        const bool value = co_await result;
        mResults.push_back(value);
    }
    size_t Sounds() const { return mAudio->SoundsPlayed().size(); }

    engine::RecordingAudio* mAudio = nullptr;
    Vorn::Combat::UnitViewBase* mView = nullptr;
    std::shared_ptr<SkillDataObject> mSkillData;
    SkillAbilityEntity* mAbility = nullptr;
    std::vector<bool> mResults;
};

TEST_F(SkillExecutionTest, ReleaseRunsItsScriptWithSoundAndCoolDown) {
    SkillExecution* execution = Release(Skill({0.2f, 0.5f}));
    ASSERT_NE(execution, nullptr);
    EXPECT_TRUE(LogContains("创建技能执行器:旋风斩"));
    Step(1, kStep);  // the release sequence runs in the first step
    // The cool-down may already have lost one step by the time it is read, so the tolerance is one
    // step plus a rounding margin.
    EXPECT_NEAR(mAbility->mCooldownTime, 8, kStep + 1e-4f) << "set to ColdTime in this step";
    auto* release = dynamic_cast<Vorn::Combat::SkillExecution_ActionList*>(execution);
    ASSERT_NE(release->mCurExecutionEntity, nullptr);
    EXPECT_NE(dynamic_cast<Vorn::Combat::EventExecution*>(release->mCurExecutionEntity), nullptr)
        << "several actions run as an event execution";
    // Five steps make 0.25 s, short of the 0.3 s delay. Two more make 0.35 s, by which time the
    // sound must have played once.
    Step(4, kStep);
    EXPECT_EQ(Sounds(), 0u) << "0.25 s";
    Step(2, kStep);
    EXPECT_EQ(mAudio->SoundsPlayed(), std::vector<std::string>{"Sound/Combat/Whirl.wav"});
    // The waits of 0.2 s and 0.5 s run one after the other, so the script needs about 0.7 s and is
    // over well before the 1.35 s reached here.
    Advance(1, kStep);
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_EQ(mResults, std::vector<bool>{false}) << "nothing reported success";
    EXPECT_EQ(LogCount("销毁技能执行器:旋风斩"), 1);
    EXPECT_LT(mAbility->mCooldownTime, 8) << "the cool-down counts down";
}

// The script lasts 0.1 s and the sound is due at 0.3 s, so the pending sound has to be dropped
// when the release ends.
TEST_F(SkillExecutionTest, ReleaseEndedBeforeItsSoundPlaysNone) {
    SkillExecution* execution = Release(Skill({0.1f}));
    Advance(1, kStep);
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_EQ(Sounds(), 0u);
}

TEST_F(SkillExecutionTest, OneActionScriptRunsTheActionUnderTheMasterEntity) {
    auto* release = dynamic_cast<Vorn::Combat::SkillExecution_ActionList*>(Release(Skill({0.5f})));
    Step(1, kStep);
    ASSERT_NE(release->mCurExecutionEntity, nullptr);
    // A single action is not wrapped in an event execution, so the current entity is the action's
    // own, placed directly under the master entity.
    EXPECT_EQ(dynamic_cast<Vorn::Combat::EventExecution*>(release->mCurExecutionEntity), nullptr);
    EXPECT_EQ(release->mCurExecutionEntity->Parent, Vorn::Combat::MasterEntity::Instance);
    // About 0.35 s have passed here, less than the wait of 0.5 s; the next advance brings the
    // total to 0.75 s.
    Advance(0.3f, kStep);
    EXPECT_FALSE(release->IsDisposed) << "the release waits for the action";
    Advance(0.4f, kStep);
    EXPECT_TRUE(release->IsDisposed);
}

TEST_F(SkillExecutionTest, EmptyScriptWarnsAndEndsAtOnce) {
    SkillExecution* execution = Release(Skill({}));
    Step(1, kStep);
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_TRUE(LogContains("执行行为：未设置动作"));
    EXPECT_EQ(mResults, std::vector<bool>{false});
}

TEST_F(SkillExecutionTest, FinishedActionMakesTheResultTrueAndTheAfterPhaseRunsOnce) {
    // A wait of 2 s keeps the script running throughout, so what happens below comes from the
    // explicit calls and not from the script's end.
    SkillExecution* execution = Release(Skill({2}));
    Step(1, kStep);
    execution->FinishedAction();
    // The result is delivered within the call, before another step, while the execution itself
    // stays alive for its after phase.
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_FALSE(execution->IsDisposed);
    execution->EndExecuteWithSkillAfter();
    // The repeated call must add neither a second result nor a second destruction entry in the
    // log.
    execution->EndExecuteWithSkillAfter();
    EXPECT_TRUE(execution->mIsInSkillAfter);
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_EQ(LogCount("销毁技能执行器:旋风斩"), 1);
}

TEST_F(SkillExecutionTest, ReleaseEffectsFollowOrStayBehind) {
    for (bool attach : {true, false}) {
        auto skill = Skill({0.1f});
        skill->mSkillReleaseEffect.Enable = true;
        skill->mSkillReleaseEffect.EffectRes = "Burst.prefab";
        skill->mSkillReleaseEffect.IsAttachUnit = attach;
        SkillExecution* execution = Release(skill);
        Step(1, kStep);
        Vorn::Combat::EffectEntity* effect = nullptr;
        // An attached effect is a child of the unit's entity, any other a child of the master
        // entity. The search looks only where the effect should be, so a wrong parent leaves it
        // null.
        for (Entity* e :
             (attach ? static_cast<Entity*>(UnitOf(mView)) : Vorn::Combat::MasterEntity::Instance)->Children)
            if (auto* found = dynamic_cast<Vorn::Combat::EffectEntity*>(e)) effect = found;
        ASSERT_NE(effect, nullptr) << attach;
        ASSERT_TRUE(effect->mEffectObj);
        engine::GameObject* object = effect->mEffectObj->GetGameObject();
        mView->SetPosition({4, 0, 0});
        EXPECT_FLOAT_EQ(object->GetWorldPosition().x, attach ? 4 : 1) << attach;
        // Puts the unit back at x 1, so the second round starts from the same place and the
        // unattached effect is expected at 1.
        mView->SetPosition({1, 0, 0});
        Advance(0.5f, kStep);
        EXPECT_TRUE(execution->IsDisposed);
    }
}

TEST_F(SkillExecutionTest, BattleTemplateOnAFrameworkUnitIsRefused) {
    auto skill = std::make_shared<SkillDataObject>();
    skill->Id = "Slash";
    skill->SkillTemplateConfig = std::make_unique<ReleaseTestBattleTemplate>();
    // The refusal comes when the execution is created, so no release begins and the log names the
    // skill by its Id.
    EXPECT_EQ(Release(skill), nullptr);
    EXPECT_TRUE(LogContains("战斗技能模板不能在战斗框架中执行：Slash"));
}

TEST_F(SkillExecutionTest, UnitDestroyedDuringItsScriptedWaitEndsTheReleaseOnce) {
    // After 0.5 s the first wait is over and the second, of 3 s, is in progress, so the unit goes
    // while the coroutine is suspended.
    SkillExecution* execution = Release(Skill({0.2f, 3}));
    Advance(0.5f, kStep);
    ASSERT_FALSE(execution->IsDisposed);
    Entity::Destroy(UnitOf(mView));
    // No step runs after Destroy, so the release has to end within that call. The log checks that
    // follow make sure the ending did not run twice.
    EXPECT_TRUE(execution->IsDisposed);
    EXPECT_EQ(LogCount("销毁技能执行器:旋风斩"), 1);
    EXPECT_EQ(mResults, std::vector<bool>{false});
    EXPECT_FALSE(LogContains("重复销毁执行器"));
}

}  // namespace
