/*
 * Checks the store of automatically bred eggs: which of its four places are open at a given
 * chapter, when the notice of a full store appears, and what its switch and cells do. Eggs are put
 * straight into the model's store list, and the dialog is opened on that state. Opening an egg
 * leads to the cocoon dialog, which takes the egg out of the model and then has the store refresh
 * itself.
 */
#include "EggScreenTest.h"

namespace {

class AutoBreedEggDialogTest : public EggScreenTest {
  protected:
    void SetUp() override {
        EggScreenTest::SetUp();
        // Tests about locked places overwrite this chapter before they open the dialog.
        Model().mChapterID = 30;
    }
    AutoBreedEggDialog* OpenStore(DialogParameters parameters = {}) {
        return Open<AutoBreedEggDialog>(Constant::AutoBreedEggDialog, std::move(parameters));
    }
    // The lock is read from the label's parent, since the label itself may exist while the group
    // around it is hidden. A cell without a label counts as open.
    static bool Locked(const AutoEggItem& cell) {
        return cell.mUnlockTxt && cell.mUnlockTxt->GetGameObject()->GetParent()->IsActiveInHierarchy();
    }
    // LayEgg puts each egg into a nest and the store gets a copy, so the nests are cleared at the
    // end to leave the eggs in the store alone. Their time of 0 makes them ready to open.
    void Store(int count) {
        for (int i = 0; i < count; ++i)
            Model().mWareHouseEggInfos.push_back(LayEgg(i, 0, "Mantis1", "Mantis2", MantisPlace::TreeHole));
        Model().mMantisEggInfos.clear();
    }
};

TEST_F(AutoBreedEggDialogTest, APlaceIsLockedWhileItsChapterIsTheCurrentOneOrLater) {
    const Static_Unlock_t* row = StaticDataInterface::Unlock.GetUnlockValue("AutoBreedSlot_3");
    ASSERT_TRUE(row);
    const int chapter = std::atoi(row->Parameter.c_str());
    const Static_Chapter_t* title = StaticDataInterface::Chapter.GetChapter(chapter);
    ASSERT_TRUE(title);
    // Tries both sides of the limit: reaching the chapter named in the unlock row is not enough,
    // and the place opens one chapter later.
    for (int current : {chapter, chapter + 1}) {
        SCOPED_TRACE(current);
        Model().mChapterID = current;
        AutoBreedEggDialog* store = OpenStore();
        ASSERT_TRUE(store);
        ASSERT_EQ(store->mAutoEggItems.size(), 4u);
        AutoEggItem& third = *store->mAutoEggItems[2];
        EXPECT_EQ(Locked(third), current == chapter);
        EXPECT_EQ(Shown(third.mNoHaveObj.Get()), current == chapter);
        if (current == chapter) {
            EXPECT_EQ(TextOf(third.mUnlockTxt), title->Name);
        }
        EXPECT_FALSE(Locked(*store->mAutoEggItems[0]));
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

// Two rules are at work: on opening, four eggs fill the four cells, and after an egg is opened the
// rest are compared with the open places.
TEST_F(AutoBreedEggDialogTest, TheFullNoticeCountsCellsAtStartAndOpenPlacesAfterAnEggIsOpened) {
    Model().mChapterID = 13;  // two open places
    ASSERT_EQ(GameFunction::GetUnlockAutoBreedCount(), 2);
    Store(4);
    AutoBreedEggDialog* store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(Shown(store->mMaxRemainObj.Get()));
    // Opening the first egg from its cell: the store's refresh runs as the egg screen's callback.
    ASSERT_TRUE(Tap(store, "Cell0"));
    CocoonBreakDialog* cocoon = Cocoon();
    ASSERT_TRUE(cocoon);
    EXPECT_EQ(cocoon->mEggSourceType, EggSourceType::Warehouse);
    EXPECT_EQ(cocoon->mBreedingSlotIndex, 0);
    ASSERT_TRUE(PressNow(cocoon, "Brood"));
    ASSERT_EQ(Model().mWareHouseEggInfos.size(), 3u);
    EXPECT_TRUE(Shown(store->mMaxRemainObj.Get()));  // 3 eggs, 2 open places
    // The list closes up when its first egg leaves, so it is the last cell that becomes empty.
    EXPECT_FALSE(ShownOf(store->mAutoEggItems[3]->mEggImg));
    // The list is cut behind the dialog's back, so the refresh is called by hand. One egg for two
    // open places hides the notice.
    Model().mWareHouseEggInfos.resize(1);
    store->RefreshAllEggItems(0);
    EXPECT_FALSE(Shown(store->mMaxRemainObj.Get()));
    EXPECT_TRUE(ShownOf(store->mAutoEggItems[0]->mEggImg));
}

TEST_F(AutoBreedEggDialogTest, TheSwitchChangesOnlyTheModelsFlagAndCallsBack) {
    // A finished egg waits in the nest to show that turning the switch on does not move it by
    // itself.
    LayEgg(0, 0);
    int calls = 0;
    AutoBreedEggDialog* store = OpenStore({{"callBack", std::function<void()>([&] { ++calls; })}});
    ASSERT_TRUE(store);
    EXPECT_TRUE(Shown(store->mOpenAutoEggObj.Get()));
    EXPECT_FALSE(Shown(store->mCloseAutoEggObj.Get()));
    ASSERT_TRUE(Tap(store, "OpenAuto"));
    EXPECT_TRUE(Model().mIsOpenAutoBreed);
    EXPECT_TRUE(Model().mMantisEggInfos.contains(0));
    EXPECT_TRUE(Model().mWareHouseEggInfos.empty());
    EXPECT_TRUE(Shown(store->mCloseAutoEggObj.Get()));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(Tap(store, "CloseAuto"));
    EXPECT_FALSE(Model().mIsOpenAutoBreed);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(Tap(store, "CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::AutoBreedEggDialog));
}

// The store holds no egg here, so the tap makes one click sound or record and opens no cocoon
// dialog.
TEST_F(AutoBreedEggDialogTest, AnEmptyOrLockedCellOnlyClicks) {
    Model().mChapterID = 1;
    AutoBreedEggDialog* store = OpenStore();
    ASSERT_TRUE(store);
    const int clicks = Clicks();
    ASSERT_TRUE(Tap(store, "Cell0"));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));
}

}  // namespace
