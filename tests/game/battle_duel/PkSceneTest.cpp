#include "battle/scenes/PkScene.h"

#include <gtest/gtest.h>

#include "PkSceneFixture.h"

#include <any>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/demo/BattleReport.h"
#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/manager/PkManager.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/ObjectPoolData.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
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

// The golden replay of a shipped duel: the demonstration's first mantis against the current duel
// level, fought on seed 7 at 1/60 s frames to the result dialog; the same in every build. When a
// deliberate change of the duel moves it, take the new values from the failure message and say in
// the commit what changed them.
TEST_F(PkSceneTest, TheShippedDuelIsFoughtToTheSameEndFromTheSeed) {
    int fightFrames = 0;
    for (int frame = 0; frame < 60 * 180 && mDialogs.empty(); ++frame) {
        Step(1);
        if (PkManager::Instance().GetBattleState() == BattleState::COMMON) ++fightFrames;
    }
    ASSERT_EQ(mDialogs.size(), 1u);
    const BattleReport report = BattleReport::Of(PkManager::Instance(), fightFrames);
    ASSERT_TRUE(report.isOver) << report.Text();
    EXPECT_TRUE(report.isWin) << report.Text();
    EXPECT_EQ(report.frames, 393) << report.Text();
    EXPECT_EQ(report.hash, 0x410559e6e9ed3eeeULL) << std::hex << report.hash;
}

TEST_F(PkSceneTest, AHurtDuellistShakesTheBranchOfItsSide) {
    PkScene& scene = *Scene();
    struct Case {
        BattleUnitObjectData* hurt;
        bool leftMoves;
    };
    for (const Case c : {Case{scene.GetPlayerData(), true}, Case{scene.GetEnemyData(), false}}) {
        SCOPED_TRACE(c.leftMoves);
        const engine::Vector3 left = scene.mLeftBranchObject->GetTransform().localPosition;
        const engine::Vector3 right = scene.mRightBranchObject->GetTransform().localPosition;
        BattleHurtData hit;
        hit.mDamage = 1;
        c.hurt->Onhurt(hit);
        Step(3);
        EXPECT_EQ(scene.mLeftBranchObject->GetTransform().localPosition.x != left.x, c.leftMoves);
        EXPECT_EQ(scene.mRightBranchObject->GetTransform().localPosition.x != right.x, !c.leftMoves);
        Step(60);  // the 0.5 s shake is over
    }
    scene.mLeftBranchObject = nullptr;
    scene.StartLeftBranchShake(0.5f, 0.5f);  // no branch, no shake
}

}  // namespace

namespace {

// With no chapter battle scene alive, a duel hit's number and the melee effects come from the duel
// scene's own pool, the number twice as large.
TEST_F(PkSceneTest, DuelHitsShowTheirNumbersAtTwiceTheSizeFromTheDuelScenesPool) {
    PkScene& scene = *Scene();
    const engine::GameObject* number = nullptr;
    for (int frame = 0; frame < 60 * 5 && !number; ++frame) {
        Step(1);
        for (const auto& entry : scene.GetObjectPool()->Entries()) {
            const engine::GameObject* object = entry->mObject.Get();
            if (entry->mIsUse && object && entry->mKey.find("Damage") != std::string::npos) number = object;
        }
    }
    ASSERT_TRUE(number) << "no damage number from the duel scene's pool";
    EXPECT_EQ(number->GetTransform().localScale.x, 2.0f);
    // It stands over the hurt duellist's head, not in the middle of its body.
    const engine::Vector3 shown =
        number->GetComponentInChildren<engine::Text>()->GetGameObject()->GetWorldPosition();
    const float feet = std::fabs(shown.y - scene.GetPlayerData()->Pos().y) <
                               std::fabs(shown.y - scene.GetEnemyData()->Pos().y)
                           ? scene.GetPlayerData()->Pos().y
                           : scene.GetEnemyData()->Pos().y;
    EXPECT_GT(shown.y - feet, 2.5f);
    size_t effects = 0;
    for (const auto& entry : scene.GetObjectPool()->Entries())
        effects += entry->mKey.find("Damage") == std::string::npos;
    EXPECT_GT(effects, 0u) << "the melee strike's effects come from the same pool";
}

}  // namespace

namespace {

// The duel screen's other test buttons: "Reset" loads the chapter battle scene without a set-up,
// "Test" logs a road of the duel's path map, "Formation" heads the camera for the line-up view and
// asks for the line-up panel, and "Speed" does nothing.
TEST_F(PkSceneTest, ResetTestFormationAndSpeedDoWhatTheDuelScreenSays) {
    PkScene& scene = *Scene();
    struct Load {
        std::string path;
        bool hasParameters;
        bool autoHideMask;
        std::vector<std::string> preload;
    };
    std::vector<Load> loads;
    PkManager& manager = PkManager::Instance();
    manager.mOutlets.loadScene = [&loads](const std::string& path, const auto& parameters, bool hide,
                                          const std::vector<std::string>& preload) {
        loads.push_back({path, parameters.has_value(), hide, preload});
    };
    const engine::Vector3 camera = scene.mBattleTargetCameraPos;
    const float rate = manager.mBattleTimeRate;
    scene.OnClick("Speed");
    EXPECT_TRUE(mDialogs.empty());
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(manager.mBattleTimeRate, rate);
    EXPECT_EQ(scene.mBattleTargetCameraPos, camera);

    scene.OnClick("Test");
    EXPECT_TRUE(LogContains("road = 起点"));

    scene.OnClick("Formation");
    EXPECT_FLOAT_EQ(scene.mBattleTargetCameraPos.y, manager.GetCurMovePos());
    EXPECT_EQ(scene.mBattleTargetCameraPos.z, camera.z);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0].path, Constant::ChapterMantisDialog);
    EXPECT_TRUE(mDialogs[0].parameters.empty());

    scene.OnClick("Reset");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].path, Constant::BattleScene);
    EXPECT_FALSE(loads[0].hasParameters);
    EXPECT_FALSE(loads[0].autoHideMask);
    EXPECT_EQ(loads[0].preload, (std::vector<std::string>{"Common/Data/Skill/Skill_NormalAttack.asset",
                                                          "Common/Data/Skill/Skill_CommonShoot.asset"}));
}

// The test skip claims a won duel for the first owned mantis, or for the absent id -1 when the
// player owns none; without the test tools it does nothing.
TEST_F(PkSceneTest, TheTestSkipReportsAWonDuelForTheFirstMantisOrTheAbsentId) {
    PkScene& scene = *Scene();
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    scene.OnClick("Skip");
    EXPECT_TRUE(mDialogs.empty());
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    UserModel& model = UserModel::Instance();
    const int64_t first = model.mMyMantisInfos.begin()->second.uid;
    scene.OnClick("Skip");
    model.mMyMantisInfos.clear();
    scene.OnClick("Skip");
    ASSERT_EQ(mDialogs.size(), 2u);
    for (const auto& [dialog, expected] :
         {std::pair{mDialogs[0], first}, std::pair{mDialogs[1], int64_t{-1}}}) {
        EXPECT_EQ(dialog.path, Constant::ChapterEndDialog);
        EXPECT_TRUE(std::any_cast<bool>(dialog.parameters.at("isWin")));
        EXPECT_EQ(std::any_cast<int64_t>(dialog.parameters.at("mantisUid")), expected);
        EXPECT_EQ(std::any_cast<BattleType>(dialog.parameters.at("battleType")), BattleType::OneByOne);
    }
}

}  // namespace
