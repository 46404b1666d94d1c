#include "battle/scenes/PkScene.h"

#include <gtest/gtest.h>

#include "PkSceneFixture.h"

#include <any>
#include <map>
#include <string>
#include <vector>

#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/manager/PkManager.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"

namespace {

using PkSceneTest = PkSceneFixture;

TEST_F(PkSceneTest, TheSetUpPlacesBothDuellistsOnTheirMarkersWithTheDuelBaseAttack) {
    PkScene& scene = *Scene();
    EXPECT_TRUE(RunningManager::Instance()->IsPkFight);
    EXPECT_EQ(PkManager::Instance().GetBattleState(), BattleState::BATTLE_START);
    BattleUnitObjectData& player = *scene.GetPlayerData();
    BattleUnitObjectData& enemy = *scene.GetEnemyData();
    EXPECT_NEAR(player.mPos.y, -3.5f, 1e-4f);
    EXPECT_NEAR(enemy.mPos.y, 3.5f, 1e-4f);
    ASSERT_NE(player.mBaseAttackSkill, nullptr);
    EXPECT_EQ(player.mBaseAttackSkill->mCooldownValue, PkScene::kBaseAttackCoolDown);
    EXPECT_EQ(player.mBattleMantisInfo->baseAttack, PkScene::kDuelBaseAttack);
    EXPECT_EQ(scene.GetBattleLeftBoundary(), -5.0f);
    EXPECT_EQ(scene.GetBattleUpBoundary(), 8.0f);
    EXPECT_EQ(scene.mTargetCameraOrthographicSize, PkManager::kCameraOrthographicSize);
}

// "Fight" during the countdown starts at once; the countdown's end must not start it again.
TEST_F(PkSceneTest, FightDuringTheCountdownStartsOnceAndTheCountdownDoesNotStartAgain) {
    PkScene& scene = *Scene();
    scene.OnClick("Fight");
    EXPECT_EQ(PkManager::Instance().GetBattleState(), BattleState::COMMON);
    EXPECT_EQ(scene.mFightTimer, 0);
    const int effects = FightStartEffects(scene);
    EXPECT_GT(effects, 0) << "the start effect is shown";
    scene.StartFight();
    EXPECT_EQ(FightStartEffects(scene), effects);
    EXPECT_FALSE(scene.mButtonFightObject->IsActiveSelf());
}

// A whole duel, headless at 1/60 s: the fight starts by itself 2 s in, the camera reaches 9, the
// result dialog is requested once, and closing the stage clears the duel flag.
TEST_F(PkSceneTest, AWholeDuelStartsByItselfEndsWithOneResultDialogAndClearsTheDuelFlag) {
    PkScene& scene = *Scene();
    int startFrame = -1;
    for (int frame = 0; frame < 60 * 180 && mDialogs.empty(); ++frame) {
        Step(1);
        if (startFrame >= 0 || PkManager::Instance().GetBattleState() == BattleState::BATTLE_START) continue;
        startFrame = frame;
        EXPECT_GT(scene.GetPlayerData()->mBaseAttackSkill->mCooldownTime, 0) << "the player strikes at once";
    }
    EXPECT_NEAR(startFrame, 120, 2);
    EXPECT_FALSE(scene.mButtonFightObject->IsActiveSelf());
    EXPECT_EQ(scene.mCurCameraOrthographicSize, 9.0f);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0].path, Constant::ChapterEndDialog);
    for (int frame = 0; frame < 300; ++frame) Step(1);
    EXPECT_EQ(mDialogs.size(), 1u);
    engine::World::Instance().LoadScene(Constant::MainScene);
    Step(2);
    EXPECT_FALSE(RunningManager::Instance()->IsPkFight);
    EXPECT_EQ(PkManager::Instance().mScene.Get(), nullptr);
}

TEST_F(PkSceneTest, AHurtDuellistShakesTheBranchOfItsSide) {
    PkScene& scene = *Scene();
    const engine::Vector3 left = scene.mLeftBranchObject->GetTransform().localPosition;
    const engine::Vector3 right = scene.mRightBranchObject->GetTransform().localPosition;
    PkManager::Instance().StartBranchShake(true, 0.5f, 0.5f);
    Step(3);
    EXPECT_NE(scene.mLeftBranchObject->GetTransform().localPosition.x, left.x);
    EXPECT_EQ(scene.mRightBranchObject->GetTransform().localPosition.x, right.x);
    scene.mLeftBranchObject = nullptr;
    scene.StartLeftBranchShake(0.5f, 0.5f);  // no branch, no shake
}

}  // namespace
