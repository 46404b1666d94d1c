/*
 * Opens the egg screens in a window, lets 30 frames pass, saves a picture with Shoot and compares
 * the colours at chosen objects with expected ones. The pixels come back in the order of the
 * objects passed, so the indexes follow that list.
 */
#include "EggScreenTest.h"
#include "support/WindowShotTest.h"

namespace {

// The egg screens in a real window over the shipped farm, probed where the egg, the countdown bar and
// a locked store cell are drawn.
class EggWindowTest : public testing_support::WindowShotTest<EggScreenTest> {
  protected:
    EggWindowTest() : WindowShotTest("egg-shots") {}
};

TEST_F(EggWindowTest, TheHatchingScreenOverTheFarmShowsBothParentsTheCountdownAndThePrice) {
    MantisEggInfo& egg = LayEgg(0, 1500, "Mantis8", "Mantis16");
    // Changed through the reference LayEgg returns, before OpenNest reads the egg from the model.
    egg.quality = 102;
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    Step(30);
    const auto pixels =
        Shoot("egg_hatching.png", {dialog->mEggIconImg->GetGameObject(), dialog->mDownTimeFillRect.Get()});
    EXPECT_TRUE(Near(pixels[0], 0xA9, 0xD4, 0xF0)) << pixels[0].r << "," << pixels[0].g << "," << pixels[0].b;
    EXPECT_TRUE(Near(pixels[1], 0x8F, 0xD4, 0x5A)) << pixels[1].r << "," << pixels[1].g << "," << pixels[1].b;
    EXPECT_TRUE(ShownOf(dialog->mFatherMantis->mMantisSpine));
    EXPECT_TRUE(ShownOf(dialog->mMotherMantis->mMantisSpine));
    EXPECT_FALSE(TextOf(dialog->mGoldTxt).empty());
}

TEST_F(EggWindowTest, TheStoreShowsItsEggAndTheLockOfALockedPlace) {
    Model().mChapterID = 13;
    // Nest 0 keeps its egg; the store's list gets a copy as its first entry.
    Model().mWareHouseEggInfos.push_back(LayEgg(0, 0));
    AutoBreedEggDialog* store = Open<AutoBreedEggDialog>(Constant::AutoBreedEggDialog);
    ASSERT_TRUE(store);
    Step(30);
    // At chapter 13 the third place is locked and the second is not, so one probe falls on each.
    const auto pixels = Shoot("egg_store.png", {store->mAutoEggItems[2]->mNoHaveObj.Get(),
                                                store->mAutoEggItems[1]->mHaveObj.Get()});
    EXPECT_TRUE(Near(pixels[0], 0xE0, 0xC0, 0x70)) << pixels[0].r << "," << pixels[0].g << "," << pixels[0].b;
    // Either of two colours may lie at this point, so both pass.
    EXPECT_TRUE(Near(pixels[1], 0xD9, 0xBE, 0x8A) || Near(pixels[1], 0xF7, 0xE6, 0xC0))
        << pixels[1].r << "," << pixels[1].g << "," << pixels[1].b;
}

}  // namespace
