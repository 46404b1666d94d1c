/*
 * Plays the guided part of the first battle by finger, from its dialogue through the formation
 * drag to the fight button, and checks a screenshot on the way. The base fixture opens the shipped
 * assets and registers the scenes, and the window fixture adds the picture taking. The test puts
 * the player's guide position into UserModel by hand, then waits with StepUntil before each tap or
 * drag, because input sent before a step is shown would not reach it.
 */
#include <gtest/gtest.h>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideHand.h"
#include "guide/GuideManager.h"
#include "model/UserModel.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "support/TestWindow.h"
#include "support/UiDriver.h"
#include "support/WindowShotTest.h"

namespace {

// The shipped assets and scenes, driven by finger.
class TutorialBattleBase : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        // A fixed seed keeps the battle the same from run to run, which the pixel checks rely on.
        BattleManager::Instance().mBattleSeed = 7;
    }
    // The driver advances frames through the fixture's own Step, so its gestures run on the test's
    // clock.
    testing_support::UiDriver ui{[this] { Step(); }};
};

// The first battle's guided formation drag in a real window: the chapter map's fight button has
// brought a new player (group 13 at its third step) into the battle scene.
class TutorialBattleWindowTest : public testing_support::WindowShotTest<TutorialBattleBase> {
  protected:
    TutorialBattleWindowTest() : WindowShotTest("tutorial-shots", false) {}
    static std::string BattleStep() {
        const GuideItem* step = GuideManager::Instance()->GetCurGuideItem();
        return step ? step->mGuideID : "";
    }
    ::testing::AssertionResult StepUntil(const std::string& id) {
        // The condition is tested before stepping, so a step already on screen costs no frame. An
        // active operation mask means the step is still in its start delay; a missing mask counts
        // as no delay. The limit is 300 frames, 5 s at 60 frames a second.
        for (int frame = 0; frame < 300; ++frame) {
            const engine::GameObject* mask = GuideManager::Instance()->mOperationMask.Get();
            if (BattleStep() == id && !(mask && mask->IsActiveSelf())) return ::testing::AssertionSuccess();
            Step();
        }
        return ::testing::AssertionFailure() << id << " not shown; the step is \"" << BattleStep() << "\"";
    }
    static engine::Vector2 BattleCentreOf(engine::GameObject* object) {
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        // The layout is brought up to date first, so the centre matches where the object is drawn
        // now.
        rect->ForceUpdate();
        return rect->GetCanvasCenter();
    }
};

TEST_F(TutorialBattleWindowTest, TheFormationDragShowsTheGuideLineTheHoleAndTheHand) {
    ASSERT_NE(testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, 7, [this] { Step(1); }), nullptr);
    UserModel& model = UserModel::Instance();
    model.mChapterID = 1;
    // The groups before 13 are marked finished, and the position is group 13, index 3, so the
    // guide resumes at G13_3 instead of starting the tutorial over.
    model.mFinishedGuideGroupList = {1, 101, 102, 103};
    model.mGuideGroupID = 13;
    model.mGuideIndexID = 3;
    ASSERT_TRUE(StepUntil("G13_3"));
    GuideManager& guide = *GuideManager::Instance();
    Advance(2);  // the scene's transition mask lifts
    ui.Tap(BattleCentreOf(guide.mDialogueGuideCtrl->GetGameObject()->Find("Box")));
    ASSERT_TRUE(StepUntil("G13_4"));
    EXPECT_TRUE(BattleManager::Instance().mIsGuideBattleMove);
    Advance(0.9f);

    engine::GameObject* line = BattleScene::Instance()->mGuideMoveLineObject.Get();
    ASSERT_TRUE(line && line->IsActiveInHierarchy());
    // The pixels come back in the order of the objects passed: first the line, then the hand.
    const auto pixels = Shoot("tutorial_battle_drag.png", {line, guide.mGuideHand->mHandObject.Get()});
    // A sum above 300 means the three channels average more than 100, so a dark background does
    // not pass for the line.
    EXPECT_GT(pixels[0].r + pixels[0].g + pixels[0].b, 300) << "the guide line";
    EXPECT_GT(pixels[1].r, 180) << "the hand";

    // The guided drag ends the step whatever the drop does, and the fight button is next.
    engine::GameObject* from = BattleScene::Instance()->GetGameObject()->Find("Screen/GuideMoveFrom");
    engine::GameObject* to = BattleScene::Instance()->GetGameObject()->Find("Screen/GuideMoveTo");
    ui.Drag(BattleCentreOf(from), BattleCentreOf(to), 10);
    ASSERT_TRUE(StepUntil("G13_5"));
    EXPECT_FALSE(line->IsActiveSelf());
    // The tap on the hole must both end the last step and start the fight: no step is left, group
    // 13 joins the finished list and the battle leaves its start state.
    ui.Tap(BattleCentreOf(guide.GetCurGuideItem()->mClickImage->GetGameObject()));
    EXPECT_EQ(BattleStep(), "");
    const auto& finished = model.mFinishedGuideGroupList;
    EXPECT_NE(std::find(finished.begin(), finished.end(), 13), finished.end());
    EXPECT_NE(BattleManager::Instance().GetBattleState(), BattleState::BATTLE_START);  // the fight runs
}

}  // namespace
