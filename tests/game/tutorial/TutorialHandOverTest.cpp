#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GuideSteps.h"
#include "battle/manager/BattleManager.h"
#include "boot/GameScenes.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PressButton.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/LoadingComponent.h"
#include "framework/PopComponent.h"
#include "framework/TransitionScene.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideHand.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace {

using guide_steps::CentreOf;
using guide_steps::CurrentStep;
using guide_steps::Finished;
using guide_steps::Guide;
using guide_steps::HoleCentre;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

constexpr uint64_t kSeed = 7;

engine::GameObject* Found(const std::string& path) {
    return engine::World::Instance().Find(path);
}

BaseDialog* OpenDialog(const std::string& path) {
    DialogManager* dialogs = DialogManager::Instance();
    return dialogs ? dialogs->GetDialog(path) : nullptr;
}

// Where a finger at the centre of an object lands: on it (or a part of it), or on what covers it.
AssertionResult Reachable(engine::GameObject* object) {
    if (!object || !object->IsActiveInHierarchy()) return AssertionFailure() << "not shown";
    const engine::GameObject* hit = engine::EventSystem::Instance().Raycast(CentreOf(object)).object;
    for (const engine::GameObject* o = hit; o; o = o->GetParent())
        if (o == object) return AssertionSuccess();
    return AssertionFailure() << object->GetName() << " is covered by " << (hit ? hit->GetPath() : "nothing");
}

// A new game booted as the program boots one, from an empty data folder, entered by its button and
// played by finger across the main and the battle scenes: dialogue boxes and holes are tapped where
// they are drawn, buttons are pressed where nothing covers them, and nothing calls the guide.
class TutorialHandOverTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::Instance().Seed(kSeed);
        BattleManager::Instance().mBattleSeed = kSeed;
        ASSERT_TRUE(GameScenes::Launch(""));
        ASSERT_TRUE(Until(
            [] {
                const LoadingComponent* loading = LoadingComponent::Instance();
                return loading && loading->IsEnterButtonShown();
            },
            20, "the enter button"));
        ASSERT_TRUE(ui.Press(LoadingComponent::Instance()->GetGameObject(), "Enter"));
        ASSERT_TRUE(InScene(Constant::MainScene));
    }

    // Steps frames until the condition holds, at most `seconds` of game time.
    AssertionResult Until(const std::function<bool()>& done, float seconds, const std::string& what) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return AssertionSuccess();
            Step();
        }
        return AssertionFailure() << what << " not within " << seconds << " s; the step is \""
                                  << CurrentStep() << "\"";
    }
    AssertionResult InScene(const std::string& name) {
        return Until(
            [&name] {
                engine::World& world = engine::World::Instance();
                const TransitionScene* mask = TransitionScene::Instance();
                return world.GetActiveScene().GetName() == name && !world.IsSceneSwitchPending() &&
                       !(mask && mask->IsCovering());
            },
            20, "the scene " + name);
    }
    AssertionResult WaitForStep(const std::string& id, float seconds = 5) {
        return Until([&id] { return guide_steps::Shown(id); }, seconds, "step " + id);
    }
    void TapDialogue() { ui.Tap(guide_steps::DialogueCentre()); }
    void TapHole() { ui.Tap(HoleCentre()); }

    static engine::GameObject* FarmArea(const std::string& name) {
        return Found("BreedScene")->Find("FarmCanvas/GuideAreas/" + name);
    }
    static engine::GameObject* BattleControl(const std::string& path) {
        return Found("BattleScene")->Find("Screen/" + path);
    }
    void DragTheMantisToItsPartner() {
        ui.Drag(CentreOf(FarmArea("MoveFrom")), CentreOf(FarmArea("MoveTo")), 12);
    }

    // The welcome and the pairing lesson up to its drag, each dialogue read for `reading` seconds
    // (the farm runs meanwhile) and tapped.
    AssertionResult PlayToThePairingDrag(float reading = 0.5f) {
        for (const char* id : {"G1_1", "G1_2", "G101_1"}) {
            if (AssertionResult shown = WaitForStep(id); !shown) return shown;
            Advance(reading);
            TapDialogue();
        }
        return WaitForStep("G101_2");
    }
    // From the pairing drag to the new mantis's first dialog, tapped through the hole: the pair's
    // egg, the gold, the nest, the egg screen's open button.
    AssertionResult PlayToTheNewMantis() {
        DragTheMantisToItsPartner();
        if (AssertionResult shown = WaitForStep("G102_1", 60); !shown) return shown;
        TapDialogue();
        if (AssertionResult shown = WaitForStep("G102_2"); !shown) return shown;
        TapHole();
        for (const char* id : {"G103_1", "G103_2", "G103_3"}) {
            if (AssertionResult shown = WaitForStep(id, 30); !shown) return shown;
            TapHole();
        }
        return AssertionSuccess();
    }
    // Up to the first battle's first step: the new mantis's two dialogs confirmed.
    AssertionResult PlayToTheChapterButton() {
        if (AssertionResult played = PlayToThePairingDrag(); !played) return played;
        if (AssertionResult played = PlayToTheNewMantis(); !played) return played;
        if (AssertionResult open =
                Until([] { return OpenDialog(Constant::ShowRewardMantisDialog); }, 5, "the mantis reward");
            !open)
            return open;
        if (AssertionResult pressed =
                ui.Press(OpenDialog(Constant::ShowRewardMantisDialog)->GetGameObject(), "Panel/Ok");
            !pressed)
            return pressed;
        return WaitForStep("G13_1");
    }

    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(TutorialHandOverTest, TheFirstBattleStepWaitsUntilTheHatchsSecondDialogIsConfirmed) {
    ASSERT_TRUE(PlayToThePairingDrag());
    ASSERT_TRUE(PlayToTheNewMantis());
    EXPECT_TRUE(Finished(103));
    // The first sight of the species is confirmed; its reward dialog comes next, over the bottom bar.
    ASSERT_TRUE(Until([] { return OpenDialog(Constant::ShowRewardMantisDialog); }, 5, "the mantis reward"));
    Advance(3);
    EXPECT_EQ(CurrentStep(), "") << "a step started over the open dialog";
    EXPECT_FALSE(Guide().IsGuiding());
    BaseDialog* reward = OpenDialog(Constant::ShowRewardMantisDialog);
    ASSERT_TRUE(reward);
    ASSERT_TRUE(ui.Press(reward->GetGameObject(), "Panel/Ok"));
    ASSERT_TRUE(WaitForStep("G13_1"));
    Advance(0.5f);  // the hole closes in
    EXPECT_TRUE(Reachable(Guide().GetCurGuideItem()->mClickImage->GetGameObject()));
    TapHole();
    EXPECT_TRUE(WaitForStep("G13_2"));
}

TEST_F(TutorialHandOverTest, TheRoutePanelsStartButtonEndsItsStepAndTheBattlesStepsLeadOn) {
    ASSERT_TRUE(PlayToTheChapterButton());
    TapHole();
    ASSERT_TRUE(WaitForStep("G13_2"));
    TapHole();  // 开始挑战: its handler closes the map with the panel
    ASSERT_TRUE(InScene(Constant::BattleScene));
    EXPECT_EQ(UserModel::Instance().mGuideGroupID, 13);
    EXPECT_EQ(UserModel::Instance().mGuideIndexID, 3);
    ASSERT_TRUE(WaitForStep("G13_3"));
    EXPECT_FALSE(Guide().mRectCtrl->GetGameObject()->IsActiveSelf()) << "the route panel's hole stayed";
    Advance(1);
    TapDialogue();
    ASSERT_TRUE(WaitForStep("G13_4"));
    Advance(0.5f);  // the dialogue's shade fades out
    ui.Drag(CentreOf(BattleControl("GuideMoveFrom")), CentreOf(BattleControl("GuideMoveTo")), 10);
    ASSERT_TRUE(WaitForStep("G13_5"));
    Advance(0.5f);
    EXPECT_TRUE(Reachable(Guide().GetCurGuideItem()->mClickImage->GetGameObject())) << "开战's hole";
    TapHole();
    EXPECT_EQ(CurrentStep(), "");
    EXPECT_TRUE(Finished(13));
    EXPECT_NE(BattleManager::Instance().GetBattleState(), BattleState::BATTLE_START) << "the fight runs";
}

TEST_F(TutorialHandOverTest, AStepRunningWhenItsSceneGoesIsPutAwayAndResumesWhenTheSceneComesBack) {
    ASSERT_TRUE(PlayToThePairingDrag());
    DragTheMantisToItsPartner();
    ASSERT_TRUE(WaitForStep("G101_3"));
    // While the pair courts, the player leaves for the first level.
    Advance(1);
    ASSERT_TRUE(ui.Press(Found("MainHud"), "Down/Chapter"));
    ASSERT_TRUE(Until([] { return OpenDialog(Constant::ChapterMapDialog); }, 5, "the map"));
    Advance(0.5f);
    ASSERT_TRUE(ui.Press(OpenDialog(Constant::ChapterMapDialog)->GetGameObject(), "StartChapter"));
    ASSERT_TRUE(InScene(Constant::BattleScene));
    EXPECT_EQ(CurrentStep(), "");
    EXPECT_FALSE(Guide().IsGuiding());
    for (const char* control : {"Exit", "Prewar/Formation", "Prewar/Fight"})
        EXPECT_TRUE(Reachable(BattleControl(control))) << control;
    // Back to the farm by the battle's ✕.
    ASSERT_TRUE(ui.Press(Found("BattleScene"), "Screen/Exit"));
    ASSERT_TRUE(Until([] { return PopComponent::Instance() && PopComponent::Instance()->IsShown(); }, 2,
                      "the exit question"));
    ASSERT_TRUE(ui.Press(PopComponent::Instance()->GetGameObject(), "Root/Panel/Ok"));
    ASSERT_TRUE(InScene(Constant::MainScene));
    // The saved step is offered again, and the lesson goes on to its egg and the gold group.
    ASSERT_TRUE(WaitForStep("G101_3"));
    EXPECT_FALSE(Finished(101));
    ASSERT_TRUE(WaitForStep("G102_1", 60));
    EXPECT_TRUE(Finished(101));
}

TEST_F(TutorialHandOverTest, AnUnhurriedPlayersDragStillPairsAndADropWithoutAPairOffersTheDragAgain) {
    ASSERT_TRUE(PlayToThePairingDrag(6));
    Advance(6);  // the drag's tip is read too
    const std::vector<BattleMantisObjectData*> units = BreedScene::PlayerUnits();
    ASSERT_EQ(units.size(), 2u);
    const engine::Vector3 spots[] = {{-2, 0, 0}, {2, 0, 0}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(units[i]->Pos().x, spots[i].x, 0.01f) << "mantis " << i << " walked off";
        EXPECT_NEAR(units[i]->Pos().y, spots[i].y, 0.01f) << "mantis " << i << " walked off";
    }
    // The partner dragged off and dropped alone goes back to its spot, and the drag is offered again.
    const engine::Vector2 partner = CentreOf(FarmArea("MoveTo"));
    ui.Drag(partner, {partner.x, partner.y - 500}, 12);
    Step(10);
    EXPECT_NEAR(units[1]->Pos().x, 2, 0.01f);
    EXPECT_NEAR(units[1]->Pos().y, 0, 0.01f);
    ASSERT_TRUE(WaitForStep("G101_2"));
    EXPECT_TRUE(Guide().mGuideHand->mHandObject->IsActiveInHierarchy());
    DragTheMantisToItsPartner();
    ASSERT_TRUE(WaitForStep("G101_3"));
    ASSERT_TRUE(WaitForStep("G102_1", 60)) << "the pair never bred";
    EXPECT_TRUE(Finished(101));
}

}  // namespace
