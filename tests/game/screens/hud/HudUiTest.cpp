/*
 * Plays the heads-up layer of the main scene through its buttons and messages, then checks what is
 * visible, which dialogs were requested or opened, and how the model changed. Saved state such as
 * eggs, queued dialogs or idle gold goes into the model or the running manager first when the
 * scene must find it at its start; BuildMain then creates the layer and lets the opening mask
 * pass. Later changes are followed by Step or Advance, so that animations and periodic refreshes
 * can run. A second fixture adds panel slides of the bottom bar on top of the first one's request
 * recorder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HudScreenTest.h"
#include "engine/assets/Asset.h"
#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameSettings.h"
#include "framework/ResourceManager.h"
#include "guide/GuideManager.h"
#include "screens/campaign/BattleMantisMsgDialog.h"
#include "screens/hud/FlyEggWidget.h"

namespace {

// The heads-up layer on the shipped farm, pressed as a finger would; the dialog requests are
// recorded on their way to the dialog manager, so buttons whose dialogs are not built yet are seen
// asking for them.
class HudUiTest : public HudScreenTest {
  protected:
    void SetUp() override {
        HudScreenTest::SetUp();
        // The hook already installed is copied before it is replaced. The recorder notes the path
        // and then passes the call on through this copy; calling the hook by its global name
        // instead would end up in the recorder again without end.
        auto forward = GameUi::Current().createDialog;
        GameUi::Current().createDialog = [this, forward](const std::string& path, GameUi::ParametersPtr p,
                                                         GameUi::CompleteCallback done) {
            mRequested.push_back(path);
            if (forward) forward(path, std::move(p), std::move(done));
        };
    }
    bool Requested(const std::string& path) const {
        return std::find(mRequested.begin(), mRequested.end(), path) != mRequested.end();
    }
    // Counts the eggs under the heads-up root, inactive ones included. The root is used without a
    // null check, so the main scene has to be built first.
    static int FlyingEggs() {
        std::vector<FlyEggWidget*> eggs;
        HudRoot()->GetComponentsInChildren(eggs, true);
        return static_cast<int>(eggs.size());
    }

    std::vector<std::string> mRequested;
};

TEST_F(HudUiTest, ANewGameShowsBothBarsTheCountersAndOnlyTheUnlockedButtons) {
    NewGame();
    BuildMain();
    for (const char* shown : {"Top", "Down", "Normal", "Top/Breed", "Top/Gold", "Top/Diamond", "Top/Exp",
                              "Normal/TreeHole", "Normal/ChapteMantis"})
        EXPECT_TRUE(HudShown(shown)) << shown;
    for (const char* hidden :
         {"Hero", "Top/GoldLeaf", "Normal/SignIn", "Normal/HangUp", "Normal/SevenChallenge",
          "Normal/Achievement", "Normal/OneSell", "Normal/WareHouse/Count"})
        EXPECT_FALSE(HudShown(hidden)) << hidden;
    // The expected text is computed from the same model functions rather than written out, so it
    // follows the shipped tables when the number of slots changes.
    EXPECT_EQ(ui.TextOf(HudRoot(), "Top/Breed/Value"),
              std::to_string(GameFunction::GetInBreedMantis().size()) + "/" +
                  std::to_string(GameFunction::GetBreedSlotNumber()));
    EXPECT_EQ(ui.TextOf(HudRoot(), "Normal/TreeHole/Value"),
              "0/" + std::to_string(GameFunction::GetTreeHoleSlotNumber()));
    for (const char* locked : {"Down/MantisHero/Lock", "Down/Market/Lock"})
        EXPECT_TRUE(HudShown(locked)) << locked;
}

TEST_F(HudUiTest, EveryFeatureButtonOfAnOpenGameRequestsItsDialog) {
    BuildMain();
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Normal/Achievement", Constant::AchievementDialog},
        {"Normal/SevenChallenge", Constant::SevenDayTaskDialog},
        {"Normal/SignIn", Constant::SignInDialog},
        {"Normal/TalentCanteen", Constant::MantisSpecimenDialog},
        {"Normal/HangUp", Constant::HangUpDialog},
        {"Normal/ChapteMantis", Constant::ChapterMantisDialog},
        {"Normal/OneSell", Constant::QuickSellDialog},
    };
    for (const auto& [button, path] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(PressHud(button));
        EXPECT_TRUE(Requested(path));
        // Only these two paths are also checked for an open dialog. For the others the recorded
        // request is enough.
        if (std::string(path) == Constant::QuickSellDialog || std::string(path) == Constant::HangUpDialog) {
            EXPECT_TRUE(IsOpen(path)) << "a dialog that exists opens";
        }
        // Whatever the button opened is removed before the next press, so that a dialog left on
        // top cannot stand in the way of it.
        DialogManager::Instance()->DestroyAllDialog();
        Step(5);
    }
}

TEST_F(HudUiTest, TheBottomBarOpensTheCollectionAndSwitchesToTheHeroLayout) {
    BuildMain();
    ASSERT_TRUE(PressHud("Down/Mantis"));
    EXPECT_TRUE(IsOpen(Constant::MyMantisDialog));
    DialogManager::Instance()->DestroyDialog(Constant::MyMantisDialog);
    Step(30);
    ASSERT_TRUE(PressHud("Down/MantisHero"));
    EXPECT_TRUE(HudShown("Hero"));
    EXPECT_FALSE(HudShown("Normal"));
    EXPECT_FALSE(HudShown("Top/Breed"));
    EXPECT_TRUE(HudShown("Top/GoldLeaf"));
    EXPECT_EQ(Bar<DownWeight>()->mCurUIName, UIName::Sample);
    // Sending the scene message with false brings back the normal layout without a button press,
    // undoing the switch made by MantisHero.
    MessageManager::Instance().EmitMessage(Constant::MSG_REFRESH_SCENE_UI, false);
    EXPECT_TRUE(HudShown("Normal"));
    EXPECT_FALSE(HudShown("Hero"));
}

// What the player sees at a canvas point: the object whose draw command is the last to cover it.
std::string TopDrawnAt(engine::Vector2 point) {
    std::string top;
    // Commands are walked in drawing order and each match overwrites the last, so the final one is
    // what lies on top. Fully transparent commands are skipped, and a clipped command counts only
    // if the point is inside its clip as well. An empty result means that nothing is drawn there.
    for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
        if (c.color.a > 0 && c.Bounds().Contains(point) && (!c.clipped || c.clip.Contains(point)))
            top = c.source;
    return top;
}

TEST_F(HudUiTest, TheBottomBarsButtonsAndCaptionsAreSeenAndTappedWhereTheyAreDrawn) {
    BuildMain();
    // Both the active scene and the kept scene are searched, inactive objects included, so a
    // second bar left behind in either of them would make the count 2.
    std::vector<DownWeight*> bars;
    for (engine::Scene* scene :
         {&engine::World::Instance().GetActiveScene(), &engine::World::Instance().GetKeptScene()})
        for (engine::GameObject* root : scene->GetRootObjects()) root->GetComponentsInChildren(bars, true);
    ASSERT_EQ(bars.size(), 1u) << "one bottom bar";
    ASSERT_EQ(bars.front(), Bar<DownWeight>());
    struct Case {
        const char* button;
        const char* dialog;  // none: the hero area's layout
        const char* close;
    };
    // MantisHero comes last because it hides the normal layout and opens no dialog that could be
    // closed to get back.
    const Case cases[] = {
        {"UpLv", Constant::EnvironmentalUPDialog, "Panel/CloseBtn"},
        {"Mantis", Constant::MyMantisDialog, "Panel/Close"},
        {"Market", Constant::MarketDialog, "Panel/close"},
        {"Chapter", Constant::ChapterMapDialog, "CloseBtn"},
        {"MantisHero", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string path = std::string("Down/") + c.button;
        const std::string source = HudRoot()->Find(path)->GetPath();
        for (const std::string& part : {path, path + "/Caption"}) {
            const std::optional<engine::RectF> place = engine::LastDrawnRect(HudRoot()->Find(part));
            ASSERT_TRUE(place) << part;
            const engine::Vector2 centre{place->x + place->w / 2, place->y + place->h / 2};
            // A match at position 0 means that the topmost object's path begins with the button's
            // path. The button itself passes, and so does a child such as its Caption, while an
            // object elsewhere that covers the centre fails.
            EXPECT_EQ(TopDrawnAt(centre).rfind(source, 0), 0u)
                << part << " is drawn under " << TopDrawnAt(centre);
        }
        ASSERT_TRUE(PressHud(path));
        if (!c.dialog) {
            EXPECT_TRUE(HudShown("Hero"));
            continue;
        }
        ASSERT_TRUE(IsOpen(c.dialog));
        ASSERT_TRUE(Press(c.dialog, c.close));
        Step(30);
        EXPECT_FALSE(IsOpen(c.dialog));
    }
}

TEST_F(HudUiTest, TheChapterButtonOpensTheMapWhoseCloseGivesTheButtonItsNormalLook) {
    BuildMain();
    DownWeight* bar = Bar<DownWeight>();
    ASSERT_TRUE(PressHud("Down/Chapter"));
    BaseDialog* map = DialogManager::Instance()->GetDialog(Constant::ChapterMapDialog);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->HasParameter("callBack"));
    EXPECT_EQ(bar->mCurUIName, UIName::Chapter);
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::ChapterMapDialog));
    EXPECT_FALSE(LogContains("no bar button"));
    // Index 4 is the chapter button's place in both arrays. Pressing it made Chapter the current
    // name, and closing the map must put the normal sprite back on that same button.
    EXPECT_EQ(bar->mDownImgs[4]->sprite, bar->mDownNormalSprites[4]);
}

TEST_F(HudUiTest, TheMainSceneClosesAUnitPanelTheBattleLeftOpen) {
    BattleMantisInfo fighter;
    fighter.ID = "Mantis1";
    // The panel is opened before the main scene exists, as if carried over from a battle, so it is
    // the building of the scene that has to close it.
    ASSERT_TRUE(
        Open<BattleMantisMsgDialog>(Constant::BattleMantisMsgDialog, {{"BattleMantisInfo", fighter}}));
    BuildMain();
    EXPECT_FALSE(IsOpen(Constant::BattleMantisMsgDialog));
}

TEST_F(HudUiTest, TheSettingsButtonOfTheTopBarRequestsTheSettings) {
    BuildMain();
    ASSERT_TRUE(PressHud("Top/Setting"));
    EXPECT_TRUE(Requested(Constant::SettingDialog));
}

// Three dialogs are queued before the scene is built. After 0.4 seconds none may be open, and at
// 0.6 seconds, just past the half second, exactly one is. From then on a new one may appear only
// once the previous one has been destroyed.
TEST_F(HudUiTest, QueuedDialogsOpenOneAtATimeAfterHalfASecond) {
    RunningManager& running = *RunningManager::Instance();
    const std::vector<std::string> queued{Constant::QuickSellDialog, Constant::SellMantisTipDialog,
                                          Constant::MantisCarrerDialog};
    for (const std::string& path : queued) running.AddDelayDialog(path, nullptr, 0);
    // Returns those queued paths that are open at the moment of the call, so the same check serves
    // for none, one or too many.
    const auto open = [&] {
        std::vector<std::string> paths;
        for (const std::string& path : queued)
            if (IsOpen(path)) paths.push_back(path);
        return paths;
    };
    GuideComponents::BuildMainScene(engine::World::Instance().GetActiveScene());
    Step(1);
    Advance(0.4f);
    EXPECT_TRUE(open().empty());
    Advance(0.2f);
    ASSERT_EQ(open().size(), 1u);
    // Two rounds are enough for three dialogs: each closes the open one and waits for its
    // successor, so the third is still open at the end while the queue is already empty. The 2
    // seconds at the start of a round show that waiting alone opens nothing.
    for (int closed = 0; closed < 2; ++closed) {
        Advance(2);
        ASSERT_EQ(open().size(), 1u) << "none while the previous one is open";
        const std::string previous = open()[0];
        DialogManager::Instance()->DestroyDialog(previous);
        Advance(1.05f);
        ASSERT_EQ(open().size(), 1u);
        EXPECT_NE(open()[0], previous);
    }
    EXPECT_TRUE(running.mDelayDialog.empty());
}

TEST_F(HudUiTest, NoQueuedDialogOpensDuringAGuideStep) {
    RunningManager::Instance()->AddDelayDialog(Constant::QuickSellDialog, nullptr, 0);
    // SetUp has marked every guide group as finished. NewGame clears that list and returns to
    // chapter 1, so a guide step is running when the queued dialog would be due.
    NewGame();
    BuildMain();
    ASSERT_TRUE(GuideManager::Instance()->mCurGuide);
    Advance(2);
    EXPECT_FALSE(IsOpen(Constant::QuickSellDialog));
}

TEST_F(HudUiTest, FallenGoldIsPaidOnceOnArrivalAndNotAtZero) {
    for (int i = 0; i < 3; ++i) Own("Mantis1");
    Model().mStrengthInfos[StrengthType::Snail] = 3;
    Model().mStrengthInfos[StrengthType::GoldDrops] = 3;
    Model().mMantisFallGoldOffLineTime = 600;
    // The amount due is worked out before the scene is built, because building it pays the gold
    // and sets the stored time to 0.
    const int64_t due = GameFunction::GetMantisGoldFallByOffLineTime(600);
    // With nothing due, the balance checks below would hold even if no gold were ever paid.
    ASSERT_GT(due, 0);
    const int64_t before = Model().mProps.at(Constant::Gold_ID);
    BuildMain();
    EXPECT_EQ(Model().mProps.at(Constant::Gold_ID), before + due);
    EXPECT_EQ(Model().mMantisFallGoldOffLineTime, 0);
    // Three more seconds pass with the stored time at 0, and the balance must not move again.
    Advance(3);
    EXPECT_EQ(Model().mProps.at(Constant::Gold_ID), before + due);
}

TEST_F(HudUiTest, TheWarehouseCounterHidesAtZeroAndTheBadgeShowsAtCapacity) {
    BuildMain();
    const int capacity = GameFunction::GetUnlockAutoBreedCount();
    // The first step stores capacity - 1 eggs. With a capacity of 1 that would be no eggs at all,
    // and the counter would rightly be hidden.
    ASSERT_GT(capacity, 1);
    MantisEggInfo egg;
    Model().mWareHouseEggInfos.assign(static_cast<size_t>(capacity - 1), egg);
    // The list is changed directly and no message is sent, so the test gives the counter a little
    // over a second to catch up.
    Advance(1.05f);
    EXPECT_TRUE(HudShown("Normal/WareHouse/Count"));
    EXPECT_EQ(ui.TextOf(HudRoot(), "Normal/WareHouse/Count/Value"), std::to_string(capacity - 1));
    EXPECT_FALSE(HudShown("Normal/WareHouse/Full"));
    Model().mWareHouseEggInfos.push_back(egg);
    Advance(1.05f);
    EXPECT_TRUE(HudShown("Normal/WareHouse/Full"));
    Model().mWareHouseEggInfos.clear();
    Advance(1.05f);
    EXPECT_FALSE(HudShown("Normal/WareHouse/Count"));
}

// The two messages are sent in the same frame, so both eggs must be in the air together, each
// starting at a different x for its own slot. The quality of 103 on the second shows that an egg
// keeps the data of its own message. After 0.35 + 1.2 = 1.55 seconds both must be gone.
TEST_F(HudUiTest, TwoEggsFlyInParallelEachFromItsNestAndLandInTheWarehouse) {
    MainDialog* main = BuildMain();
    ASSERT_GE(main->mEggPoints.size(), 3u);
    MantisEggInfo first, second;
    first.slotIndex = 0;
    second.slotIndex = 1;
    second.quality = 103;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE, first);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE, second);
    Step(1);
    ASSERT_EQ(FlyingEggs(), 2);
    std::vector<FlyEggWidget*> eggs;
    HudRoot()->GetComponentsInChildren(eggs, true);
    const float startA = eggs[0]->GetGameObject()->GetTransform().localPosition.x;
    const float startB = eggs[1]->GetGameObject()->GetTransform().localPosition.x;
    EXPECT_NE(startA, startB);
    Advance(0.35f);
    EXPECT_EQ(eggs[1]->mMantisEggInfo.quality, 103);
    Advance(1.2f);
    EXPECT_EQ(FlyingEggs(), 0);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE, first);
    // The list is copied because it belongs to the main dialog, which is destroyed with the root
    // two lines below. It holds three flights: the two that have landed and the one just started.
    // The copied pointers keep the sequences readable afterwards, and none may still be active
    // once their targets are gone.
    const std::vector<engine::SequencePtr> flights = main->mSeqs;
    EXPECT_EQ(flights.size(), 3u);
    engine::World::Instance().Destroy(HudRoot());
    Step(1);
    for (const engine::SequencePtr& seq : flights) EXPECT_FALSE(seq && seq->IsActive());
}

TEST_F(HudUiTest, AnEggOfASlotWithoutANestDoesNotFly) {
    BuildMain();
    MantisEggInfo egg;
    egg.slotIndex = 40;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE, egg);
    Step(1);
    EXPECT_EQ(FlyingEggs(), 0);
    // The log numbers egg points from 1, so slot index 40 is reported as point 41.
    EXPECT_TRUE(LogContains("MainDialog: no egg point 41"));
}

TEST_F(HudUiTest, TheTreeHoleCounterIsPinnedOverTheTree) {
    MainDialog* main = BuildMain();
    ASSERT_TRUE(main->mMantisInTreeWorldTran);
    // Pinning is called directly, so the comparison does not depend on when it last ran. The
    // tree's world position is converted to canvas units, and the counter's centre may differ from
    // it by at most 1 on each axis.
    main->PinInTreeCount();
    const engine::Vector2 tree =
        engine::Camera::Main()->WorldToCanvas(main->mMantisInTreeWorldTran->GetWorldPosition());
    const engine::Vector2 pinned =
        engine::RectTransform::Of(ui.Find(HudRoot(), "Normal/TreeHole"))->GetCanvasCenter();
    EXPECT_NEAR(pinned.x, tree.x, 1);
    EXPECT_NEAR(pinned.y, tree.y, 1);
}

TEST_F(HudUiTest, WithGmToolsOffTheHiddenButtonsAreInactiveAndDoNothing) {
    // The flag is set before the scene is built, so the buttons start out under it.
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    MainDialog* main = BuildMain();
    for (const auto& b : {main->mGMPassLevelButton, main->mGMPropsListButton, main->mGmBossButton})
        EXPECT_FALSE(b->GetGameObject()->IsActiveSelf());
    const int chapter = Model().mChapterID;
    const size_t eggs = Model().mMantisEggInfos.size();
    // The handlers are called directly, since an inactive button cannot be pressed. Each has to
    // check the flag itself and leave chapter, eggs, requests and tips untouched.
    main->GMButtonBreed("");
    main->GMButtonPropsList("");
    main->GMButtonPassLevel("");
    Bar<HeadWidget>()->GMButtonClick("addGold");
    Step(5);
    EXPECT_EQ(Model().mChapterID, chapter);
    EXPECT_EQ(Model().mMantisEggInfos.size(), eggs);
    EXPECT_TRUE(mRequested.empty());
    EXPECT_TRUE(mTips.empty());
}

TEST_F(HudUiTest, WithGmToolsOnTheHiddenButtonsAreClickableButUnseen) {
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    MainDialog* main = BuildMain();
    for (const auto& b : {main->mGMPassLevelButton, main->mGMPropsListButton, main->mGmBossButton}) {
        EXPECT_TRUE(b->GetGameObject()->IsActiveSelf());
        // The buttons are active with an alpha of 0, so they are not seen, yet the press on
        // GMPropsList below still gets through.
        EXPECT_EQ(b->alpha, 0);
    }
    ASSERT_TRUE(PressHud("GM/GMPropsList"));
    EXPECT_TRUE(Requested(Constant::GMPropsListDialog));
}

}  // namespace

namespace {

// Panel slides of the bottom bar asked for by the open route, with the flying egg as a small panel.
class HudSlideTest : public HudUiTest {
  protected:
    static constexpr const char* kPanel = "UI/Main/FlyEgg.prefab";

    // The panel's template is in the asset cache, so a slide starts in the frame it is asked for.
    void BuildWithPanelLoaded() {
        BuildMain();
        ResourceManager::LoadResourceAsync<engine::TextAsset>(kPanel,
                                                              [](std::shared_ptr<engine::TextAsset>) {});
        Step(5);
    }

    // Sends the message that asks the bar for a panel. An empty path leaves the uiPath key out of
    // the request altogether instead of sending an empty string.
    static void Request(UIName name, const std::string& path) {
        std::map<std::string, std::any> request{{"UIName", name}};
        if (!path.empty()) request["uiPath"] = path;
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_OPEN_DIALOG, request);
    }
    std::vector<engine::GameObject*> Panels() { return ui.Find(HudRoot(), "Down/Panels")->GetChildren(); }
    static float X(engine::GameObject* panel) { return panel->GetTransform().localPosition.x; }
};

// Follows a panel from its start at x = 100 to its rest at x = 0. While that slide runs, a request
// for Chapter changes neither the current name nor the number of panels. The extra 0.05 seconds on
// each wait carry the time past the end of the slide.
TEST_F(HudSlideTest, APanelSlidesInFromItsSideAndTheOldOneOutWhileASecondRequestIsIgnored) {
    BuildWithPanelLoaded();
    DownWeight* bar = Bar<DownWeight>();
    Request(UIName::MyMantis, kPanel);
    ASSERT_EQ(Panels().size(), 1u);
    engine::GameObject* first = Panels()[0];
    EXPECT_FLOAT_EQ(X(first), 100);
    EXPECT_EQ(bar->mCurUIName, UIName::MyMantis);
    EXPECT_EQ(bar->mDownImgs[1]->sprite, bar->mDownLightSprites[1]);
    Request(UIName::Chapter, kPanel);
    EXPECT_EQ(bar->mCurUIName, UIName::MyMantis);
    EXPECT_EQ(Panels().size(), 1u);
    Advance(DownWeight::kSlideTime + 0.05f);
    EXPECT_FLOAT_EQ(X(first), 0);
    // The sequence handle is empty once the slide is over. In this state the bar accepts the Room
    // request below, whereas the Chapter request sent during the slide was dropped.
    EXPECT_FALSE(bar->mSeq);

    Request(UIName::MyMantis, kPanel);
    EXPECT_EQ(Panels().size(), 1u) << "the current panel is not opened again";
    Request(UIName::Room, kPanel);
    // Old and new panel exist side by side during the slide. Children keep their order, so the
    // newcomer is at index 1 until the old panel is removed and it moves up to index 0.
    ASSERT_EQ(Panels().size(), 2u);
    engine::GameObject* second = Panels()[1];
    EXPECT_FLOAT_EQ(X(second), 0) << "the farm's panel starts in place";
    Advance(DownWeight::kSlideTime + 0.05f);
    EXPECT_FLOAT_EQ(X(second), 0);
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0], second);
    EXPECT_EQ(bar->mDownImgs[0]->sprite, bar->mDownLightSprites[0]);
}

TEST_F(HudSlideTest, WithoutAPathOnlyTheOldPanelLeaves) {
    BuildWithPanelLoaded();
    Request(UIName::Chapter, kPanel);
    Advance(DownWeight::kSlideTime + 0.05f);
    ASSERT_EQ(Panels().size(), 1u);
    engine::GameObject* old = Panels()[0];
    Request(UIName::MyMantis, "");
    // The position is read early in the slide, while the old panel still exists. Once the slide
    // ends the panel is removed and the pointer must not be used any more.
    Advance(0.1f);
    EXPECT_GT(X(old), 0) << "moving off towards the chapter side";
    Advance(DownWeight::kSlideTime);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Bar<DownWeight>()->mCurUIName, UIName::MyMantis);
}

}  // namespace

namespace {

// The waiting event opens by itself; closed, it opens again from the training button, and dealing
// with it tells the button, which opens the next one.
TEST_F(HudUiTest, TheTrainingButtonOpensTheWaitingEventAndTheNextOpensWhenItIsDealtWith) {
    Model().mTrainEventTriggerDownTime = 1000000000;  // no event of the model's own clock
    Model().mTrainEventPointCount = 1;
    // Two events wait under the ids 901 and 902. The first is dealt with in this test, and the
    // second must then open without another press.
    Model().mTrainEventInfos.insert_or_assign(901, TrainEventInfo{901, 0, 5, 1, 1.5f, 0.3f, {}});
    Model().mTrainEventInfos.insert_or_assign(902, TrainEventInfo{902, 0, 7, 7, 1.5f, 0.3f, {}});
    BuildMain();
    Advance(0.5f);
    ASSERT_TRUE(DialogManager::Instance()->GetDialog(Constant::EventDialog));
    // Close only puts the event aside: 901 stays in the model, which is why the training button
    // can open it again. Disagree, pressed further down, is what removes it.
    ASSERT_TRUE(ui.Press(DialogManager::Instance()->GetDialog(Constant::EventDialog)->GetGameObject(),
                         "Panel/Close"));
    Step(30);
    ASSERT_FALSE(DialogManager::Instance()->GetDialog(Constant::EventDialog));
    ASSERT_TRUE(PressHud("Normal/MainEvent/Root/Icon"));
    BaseDialog* dialog = DialogManager::Instance()->GetDialog(Constant::EventDialog);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Panel/Disagree"));
    Step(30);
    EXPECT_FALSE(Model().mTrainEventInfos.contains(901));
    Advance(0.5f);
    // The dialog is fetched again because the earlier pointer belongs to the one that has just
    // been closed. Its eventUid shows that this is event 902 and not the first one reopened.
    dialog = DialogManager::Instance()->GetDialog(Constant::EventDialog);
    ASSERT_TRUE(dialog) << "the next event opens after the first is dealt with";
    EXPECT_EQ(dialog->GetParameter<int64_t>("eventUid"), 902);
}

}  // namespace
