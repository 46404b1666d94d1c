/*
 * Runs an egg from the nest to the farm: counted down, hatched with or without a bonus twin, and
 * moved to the store when breeding is automatic. Two clocks drive it: Tick takes seconds off the
 * model's eggs, while Step and Advance run frames for the screens and the farm. Frames alone take
 * nothing off an egg, and a changed label is read after a tick and some frames. Results are read
 * from the model's egg lists, the open dialogs and the farm's object list, which have to agree.
 */
#include "EggScreenTest.h"
#include "engine/core/World.h"
#include "engine/ui/Template.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"

namespace {

// The hatching road on the shipped farm and tables: a nest egg counted down by the model's
// one-second clock, opened in the egg screen as the nest opens it, hatched into a farm mantis.
class EggScenarioTest : public EggScreenTest {
  protected:
    void SetUp() override {
        EggScreenTest::SetUp();
        Model().mChapterID = 30;
        Model().mSampleMantisTypeShows.clear();
        // The game is entered: the loading screen no longer covers the farm.
        if (engine::GameObject* loading = ui.Find(engine::World::Instance().Find("UIRoot"), "LoadingScreen"))
            loading->SetActive(false);
        engine::Template::Instantiate(BreedScene::kFarmTemplate, nullptr);
        Step(30);
        // A fatal failure in SetUp keeps the test body from running, so the tests use mScene
        // without a check of their own.
        ASSERT_TRUE(BreedManager::Instance().mScene.Get());
    }
    static size_t FarmMantises() {
        size_t n = 0;
        // The list holds base pointers, so the cast picks out the mantises; anything else, a null
        // entry included, adds 0.
        for (BattleBaseObjectData* object : BreedManager::Instance().GetBattleObjectList())
            n += dynamic_cast<BattleMantisObjectData*>(object) != nullptr;
        return n;
    }
    // Seconds of the model's clock, one tick a second.
    static void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i) Model().UpdateMantisEggDownTime();
    }
};

TEST_F(EggScenarioTest, ANestEggIsCountedDownSkippedHatchedAndItsChildStandsOnTheFarm) {
    LayEgg(0, 90, "Mantis1", "Mantis1");
    Step(30);
    const size_t before = FarmMantises();
    // These two are the parents, which LayEgg places in MantisPlace::Breed; the hatched child must
    // make it three.
    ASSERT_EQ(before, 2u);
    Tick(5);
    ASSERT_EQ(Model().mMantisEggInfos.at(0).downTime, 85);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ShownOf(dialog->mFatherMantis->mMantisSpine));
    EXPECT_TRUE(ShownOf(dialog->mMotherMantis->mMantisSpine));
    EXPECT_EQ(TextOf(dialog->mDownTimeTxt), "01:25");
    Tick(1);
    Step(2);
    EXPECT_EQ(TextOf(dialog->mDownTimeTxt), "01:24");
    // The skip is paid in props: with 84 seconds left it takes both, and the egg is ready without
    // further ticks.
    Model().mProps.insert_or_assign(Constant::SkipEggDownTime_ID, 2);
    ASSERT_TRUE(Tap(dialog, "Skip"));
    EXPECT_EQ(Model().mProps.at(Constant::SkipEggDownTime_ID), 0);
    ASSERT_TRUE(Shown(dialog->mBroodingObj.Get()));
    ASSERT_TRUE(PressNow(dialog, "Brood"));
    Step(30);
    EXPECT_EQ(FarmMantises(), before + 1);
    Advance(1.5f);
    ASSERT_TRUE(Press(Constant::NewGetMantisDialog, "Ok"));
    ASSERT_TRUE(Press(Constant::ShowRewardMantisDialog, "Ok"));
    EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));
    EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
    // Confirming the two dialogs must not add the child again, as it already stood on the farm
    // before them.
    EXPECT_EQ(FarmMantises(), before + 1);
}

TEST_F(EggScenarioTest, AScriptedTwinWithAFinishedAdAddsAndAnnouncesTheBonusMantis) {
    LayEgg(0, 0, "Mantis1", "Mantis1");
    Step(30);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    // The real hatch runs first and a copy of its result is changed, so the dialog gets a genuine
    // child plus a bonus, whatever the hatch itself yields.
    ApiHelper::OpenMantisEgg(0, [dialog](int code, const BreedEggResultInfo& hatched) {
        ASSERT_EQ(code, 0);
        BreedEggResultInfo twin = hatched;
        twin.adType = AdTipType::Twin;
        MantisBaseInfo bonus;
        bonus.ID = "Mantis2";
        twin.doubleEggMantisInfo = bonus;
        dialog->ShowEggResult(twin);
    });
    Step(30);
    // Counted once the first child has had 30 frames to arrive, so the one more expected after the
    // ad is the bonus alone.
    const size_t before = FarmMantises();
    Advance(2.0f);
    ASSERT_TRUE(Press(Constant::NewGetMantisDialog, "Ok"));
    ASSERT_TRUE(Press(Constant::ShowRewardMantisDialog, "Ok"));
    ASSERT_TRUE(Press(Constant::AdTipOpenDialog, "AdBtn"));
    EXPECT_EQ(FarmMantises(), before + 1);
    // The bonus species is new to the handbook: it is greeted first, then announced.
    ASSERT_TRUE(Press(Constant::NewGetMantisDialog, "Ok"));
    BaseDialog* announced = DialogManager::Instance()->GetDialog(Constant::ShowRewardMantisDialog);
    ASSERT_TRUE(announced);
    const auto goods = announced->GetParameter<GoodsInfo>("mantisInfo");
    ASSERT_TRUE(goods && goods->mantisInfo);
    EXPECT_EQ(goods->mantisInfo->ID, "Mantis2");
}

TEST_F(EggScenarioTest, WithAutomaticBreedingAFinishedEggMovesToTheStoreTheScreenFollowsAndTheCellOpensIt) {
    Model().mIsOpenAutoBreed = true;
    LayEgg(0, 2, "Mantis1", "Mantis1");
    Step(30);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    // Two ticks bring the count from 2 to 0 and leave the egg in its nest, ready to hatch; the
    // third tick moves it.
    Tick(2);
    Step(2);
    EXPECT_TRUE(Shown(dialog->mBroodingObj.Get()));
    EXPECT_TRUE(Model().mWareHouseEggInfos.empty());
    // Noted before the move, so the stored egg can be recognised by its father's uid.
    const int64_t father = Model().mMantisEggInfos.at(0).mantisInfo1.uid;
    Tick(1);
    ASSERT_EQ(Model().mWareHouseEggInfos.size(), 1u);
    EXPECT_EQ(Model().mWareHouseEggInfos[0].mantisInfo1.uid, father);
    // The dialog was opened with EggSourceType::Scene and has to switch while open, because the
    // egg it shows has changed lists.
    EXPECT_EQ(dialog->mEggSourceType, EggSourceType::Warehouse);
    EXPECT_EQ(dialog->mBreedingSlotIndex, 0);
    ASSERT_TRUE(Tap(dialog, "CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));
    // The farm's button opens the store, whose cell opens the stored egg.
    engine::GameObject* farm = BreedManager::Instance().mScene->GetGameObject();
    ASSERT_TRUE(ui.Press(farm, "AutoBreed"));
    Step(30);
    AutoBreedEggDialog* store = Store();
    ASSERT_TRUE(store);
    EXPECT_TRUE(ShownOf(store->mAutoEggItems[0]->mEggImg));
    ASSERT_TRUE(Tap(store, "Cell0"));
    CocoonBreakDialog* stored = Cocoon();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mEggSourceType, EggSourceType::Warehouse);
    ASSERT_TRUE(PressNow(stored, "Brood"));
    // Hatching takes the egg out of the list and also clears its picture in the store dialog,
    // which has not been reopened.
    EXPECT_TRUE(Model().mWareHouseEggInfos.empty());
    EXPECT_FALSE(ShownOf(store->mAutoEggItems[0]->mEggImg));
}

}  // namespace
