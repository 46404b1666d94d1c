/*
 * Drives the collection list as a player would and compares its data order, its cells and its
 * detail panel with the model. The list keeps a sorted array of records, a set of reusable cells
 * showing a part of it, and a selected index that decides which mantis the panel holds. Tabs and
 * sort buttons reorder the array and bring the first entry back into the panel, while releases and
 * outside removals must shrink it. The parameters given at opening turn the same dialog into a
 * chooser for the canteen or the duel, which answers through a callback and closes. The last tests
 * step the clock to check the scroll snap and the scale-in of the cells.
 */
#include "screens/collection/MyMantisDialog.h"

#include <functional>
#include <memory>

#include "CollectionTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/collection/MantisMsg.h"
#include "screens/collection/MantisWidget.h"

namespace {

// The collection list opened by path over the player's mantises.
class MyMantisDialogTest : public CollectionTest {
  protected:
    MyMantisDialog* OpenList(DialogParameters parameters = {}) {
        return Open<MyMantisDialog>(Constant::MyMantisDialog, std::move(parameters));
    }
    // Copies the uids out of the record pointers, so an order taken before a release can still be
    // compared after the record is gone.
    static std::vector<int64_t> Order(const MyMantisDialog& list) {
        std::vector<int64_t> uids;
        for (const MyMantisInfo* m : list.mMantisInfos) uids.push_back(m->uid);
        return uids;
    }
    // The cells bound to data entries, by data index.
    static std::vector<MantisWidget*> Cells(const MyMantisDialog& list) {
        std::vector<MantisWidget*> cells;
        // Dead handles and inactive cells are skipped. The rest is sorted by data index, because
        // the position of a cell in the widget array need not match the entry it shows.
        for (const auto& handle : list.mMantisWidgets)
            if (MantisWidget* cell = handle.Get(); cell && cell->GetGameObject()->IsActiveSelf())
                cells.push_back(cell);
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->mDataIndex < b->mDataIndex; });
        return cells;
    }
    // Works out the expected order from Power alone, apart from the list's own sorting; the stable
    // sort leaves equal powers in the order given.
    static std::vector<int64_t> ByPowerBestFirst(std::vector<int64_t> uids) {
        std::stable_sort(uids.begin(), uids.end(), [](int64_t a, int64_t b) { return Power(a) > Power(b); });
        return uids;
    }
    // Four mantises of rising power: weak and strong in the tree hole, two in the breeding area.
    void FourMantises() {
        mWeakTree = Own("Mantis1", MantisPlace::TreeHole, 0);
        mBreedA = Own("Mantis4", MantisPlace::Breed, 50);
        mStrongTree = Own("Mantis8", MantisPlace::TreeHole, 200);
        mBreedB = Own("Mantis16", MantisPlace::Breed, 600);
    }
    // A finger on the middle of the cell.
    void TapCell(const MantisWidget& cell) {
        // The tap goes to a canvas position and not to a named button, so the cell must lie on
        // screen and be free to receive it.
        ui.Tap(engine::RectTransform::Of(cell.GetGameObject())->GetCanvasCenter());
        Step(5);
    }
    int64_t mWeakTree = 0, mBreedA = 0, mStrongTree = 0, mBreedB = 0;
};

TEST_F(MyMantisDialogTest, OpensSortedByPowerBestFirstWithTheFirstMantisInThePanel) {
    FourMantises();
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(Order(*list), ByPowerBestFirst({mWeakTree, mBreedA, mStrongTree, mBreedB}));
    // The sign is -1 for the opening order, strongest first; the order button flips it to 1.
    EXPECT_EQ(list->mIsPositiveFlashback, -1);
    EXPECT_EQ(list->mCurAttrSortType, MyMantisDialog::AttrSortType::Power);
    EXPECT_EQ(list->mSelectDataIndex, 0);
    EXPECT_EQ(list->mMantisMsg->mMantisUid, Order(*list).front());
    EXPECT_EQ(TextOf(list->mAllCountTxt), "4");
    const std::vector<MantisWidget*> cells = Cells(*list);
    // Four mantises still give at least nine cells, the remainder being fillers without a mantis.
    ASSERT_GE(cells.size(), 9u);
    EXPECT_TRUE(Shown(cells[0]->mLightObj.Get()));
    EXPECT_FALSE(Shown(cells[1]->mLightObj.Get()));
    EXPECT_EQ(SpriteName(list->mPositiveFlashbackImg), "btn_liebiao_zhengxu-1");
}

TEST_F(MyMantisDialogTest, TheTreeHoleTabShowsItsMantisesSortedThenEmptyLookingCellsThenFillers) {
    FourMantises();
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Tap(list, "InTree"));
    EXPECT_EQ(list->mCurPostionState, MyMantisDialog::PositionSortType::TreeHole);
    const std::vector<int64_t> order = Order(*list);
    // The tab does not drop the two breeding mantises from the data: they stay behind the two from
    // the tree hole, so the array still has four entries.
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ((std::vector<int64_t>{order[0], order[1]}), ByPowerBestFirst({mWeakTree, mStrongTree}));
    const std::vector<MantisWidget*> cells = Cells(*list);
    ASSERT_EQ(cells.size(), 9u);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Of the nine cells, 0 and 1 show the tree hole mantises, 2 and 3 stand for the breeding
        // ones but look empty, and 4 to 8 are fillers.
        const bool present = i < 2;
        EXPECT_EQ(Shown(cells[i]->mMsgObj.Get()), present) << i;
        EXPECT_EQ(Shown(cells[i]->mHideObj.Get()), !present) << i;
    }
    EXPECT_EQ(TextOf(list->mAllCountTxt), "4");  // written only for the whole collection
    EXPECT_EQ(list->mMantisMsg->mMantisUid, order[0]);
}

TEST_F(MyMantisDialogTest, TheOrderButtonTwiceRestoresTheOrderAndAlternatesItsSign) {
    FourMantises();
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    const std::vector<int64_t> first = Order(*list);
    const std::string firstSprite = list->mPositiveFlashbackImg->ActiveSprite();
    ASSERT_TRUE(Tap(list, "Order"));
    const std::vector<int64_t> flipped = Order(*list);
    // An exact mirror image can be expected because the four mantises have different powers; ties
    // could keep their order in both directions.
    EXPECT_EQ(flipped, std::vector<int64_t>(first.rbegin(), first.rend()));
    EXPECT_EQ(list->mIsPositiveFlashback, 1);
    EXPECT_NE(list->mPositiveFlashbackImg->ActiveSprite(), firstSprite);
    ASSERT_TRUE(Tap(list, "Order"));
    EXPECT_EQ(Order(*list), first);
    EXPECT_EQ(list->mPositiveFlashbackImg->ActiveSprite(), firstSprite);
}

TEST_F(MyMantisDialogTest, QualitySortWithTheBestFirstSignListsKey100Before107AndTabsNeverDuplicate) {
    const int64_t worst = Own("Mantis1");
    const int64_t best = Own("Mantis16");
    const int64_t middle = Own("Mantis8", MantisPlace::TreeHole);
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Tap(list, "Sort1"));
    EXPECT_EQ(list->mCurAttrSortType, MyMantisDialog::AttrSortType::Quality);
    // The sign is still -1, which puts the strongest first when sorting by power. Quality compares
    // the key, so the same sign puts key 100 ahead of 107 and the list starts with the mantis
    // called worst here.
    EXPECT_EQ(Order(*list), (std::vector<int64_t>{worst, middle, best}));
    // Mixes tabs and sorts, and comes back to tabs already visited, so entries left over from an
    // earlier filter would show up as a wrong count or a repeated uid.
    for (const char* tab : {"InTree", "InBreed", "InAll", "InTree", "Sort2", "InAll", "Sort0"}) {
        ASSERT_TRUE(Tap(list, tab)) << tab;
        std::vector<int64_t> uids = Order(*list);
        // adjacent_find compares neighbours, so equal uids must first be brought side by side.
        std::sort(uids.begin(), uids.end());
        EXPECT_EQ(uids.size(), 3u) << tab;
        EXPECT_EQ(std::adjacent_find(uids.begin(), uids.end()), uids.end()) << tab;
    }
}

TEST_F(MyMantisDialogTest, TheCanteenChooserMarksPlacedMantisesAndRefusesThemAgain) {
    const int64_t main = Own("Mantis1", MantisPlace::Breed, 300);
    const int64_t other = Own("Mantis2");
    Own("Mantis3");
    // Entry 0 is the main slot, already taken, and -1 marks the free sub slot that
    // talentCanteenIndex 1 asks to fill.
    auto chosen = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{main, -1});
    std::vector<std::pair<int, int64_t>> answers;
    // Declared as a std::function of the full signature, because a lambda has a type of its own
    // that the dialog could not name when reading the parameter.
    const std::function<void(int, int64_t)> callBack = [&answers](int slot, int64_t uid) {
        answers.emplace_back(slot, uid);
    };
    MyMantisDialog* list = OpenList({{"TalentCanteen", true},
                                     {"talentCanteenIndex", 1},
                                     {"mantisUids", chosen},
                                     {"talentCanteenChooseCallBack", callBack}});
    ASSERT_TRUE(list);
    EXPECT_FALSE(Shown(list->mSellButton.Get()));
    EXPECT_FALSE(Shown(list->mTalentCanteenBtnObj.Get()));
    EXPECT_TRUE(Shown(list->mChooseBtnObj.Get()));
    const std::vector<MantisWidget*> cells = Cells(*list);
    // The main has the highest power, so it lands in cell 0 and is the selected mantis when the
    // list opens.
    ASSERT_EQ(cells[0]->mUID, main);
    EXPECT_TRUE(ShownOf(cells[0]->mTalentSignImg));
    EXPECT_EQ(SpriteName(cells[0]->mTalentSignImg), "img_zhu");
    EXPECT_FALSE(ShownOf(cells[1]->mTalentSignImg));
    // Nothing else was selected yet, so this choice is the main itself. It must be refused without
    // calling back, and the list has to stay open for the next choice.
    ASSERT_TRUE(Tap(list, "Choose"));
    EXPECT_TRUE(Tipped("已经选过的螳螂"));
    EXPECT_TRUE(answers.empty());
    // Choosing another cell answers the slot and closes the list.
    for (MantisWidget* cell : cells)
        if (cell->mUID == other) TapCell(*cell);
    ASSERT_EQ(list->mMantisMsg->mMantisUid, other);
    ASSERT_TRUE(Tap(list, "Choose"));
    // The answer pairs the slot index given at opening, 1, with the chosen uid.
    EXPECT_EQ(answers, (std::vector<std::pair<int, int64_t>>{{1, other}}));
    EXPECT_FALSE(IsOpen(Constant::MyMantisDialog));
}

TEST_F(MyMantisDialogTest, TheDuelChooserLeavesOutItsMantisAndAnswersTheChoice) {
    const int64_t before = Own("Mantis16", MantisPlace::Breed, 600);
    const int64_t next = Own("Mantis8");
    Own("Mantis1");
    int64_t answered = 0;
    const std::function<void(int64_t)> callBack = [&answered](int64_t uid) { answered = uid; };
    // Here mantisUids is one plain uid, the mantis to leave out, and not the shared array that the
    // canteen passes under the same name.
    MyMantisDialog* list =
        OpenList({{"OneByOne", true}, {"mantisUids", before}, {"OneByOneCallBack", callBack}});
    ASSERT_TRUE(list);
    const std::vector<int64_t> order = Order(*list);
    EXPECT_EQ(std::count(order.begin(), order.end(), before), 0);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_TRUE(Shown(list->mChooseBtnObj.Get()));
    // The strongest mantis is the one left out, so the second strongest takes the first place and
    // is preselected.
    ASSERT_EQ(order.front(), next);
    ASSERT_TRUE(Tap(list, "Choose"));
    EXPECT_EQ(answered, next);
    EXPECT_FALSE(IsOpen(Constant::MyMantisDialog));
}

TEST_F(MyMantisDialogTest, AReleaseRemovesTheEntryAndSelectsTheNewFirst) {
    const int64_t strongest = Own("Mantis16", MantisPlace::Breed, 600);
    const int64_t second = Own("Mantis8", MantisPlace::Breed, 100);
    Own("Mantis2");
    Own("Mantis1");
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_EQ(Order(*list).front(), strongest);
    // The expected result is taken before the release: the same order with one uid erased, which
    // also shows that the others are not reshuffled.
    std::vector<int64_t> left = Order(*list);
    left.erase(std::find(left.begin(), left.end(), second));
    // Select the second mantis and release it.
    TapCell(*Cells(*list)[1]);
    // The release acts on the mantis in the panel, so the tap on the cell must have reached the
    // panel before Sell is pressed.
    ASSERT_EQ(list->mMantisMsg->mMantisUid, second);
    ASSERT_TRUE(Tap(list, "Sell"));
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_TRUE(Tipped("成功放生"));
    EXPECT_FALSE(Model().mMyMantisInfos.contains(second));
    EXPECT_EQ(Order(*list), left);
    EXPECT_EQ(left.size(), 3u);
    // The released mantis stood at index 1, yet the selection returns to 0 and does not stay on
    // the entry that moved up.
    EXPECT_EQ(list->mSelectDataIndex, 0);
    EXPECT_EQ(list->mMantisMsg->mMantisUid, strongest);
    EXPECT_EQ(TextOf(list->mAllCountTxt), "3");
}

TEST_F(MyMantisDialogTest, AMantisRemovedElsewhereLeavesTheOpenList) {
    FourMantises();
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    // The removal goes to the model directly and no frame passes before the order is read. The
    // list must drop its pointer during the call, otherwise Order would read a record that no
    // longer exists.
    Model().RemoveMyMantis(mBreedA);
    const std::vector<int64_t> order = Order(*list);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(std::count(order.begin(), order.end(), mBreedA), 0);
    EXPECT_EQ(TextOf(list->mAllCountTxt), "3");
    for (MantisWidget* cell : Cells(*list)) EXPECT_NE(cell->mUID, mBreedA);
}

TEST_F(MyMantisDialogTest, AnEmptyCollectionSelectsNothingAndChooseTipsNoneChosen) {
    // No mantis is owned, so the excluded uid -5 matches nothing. No callback is given either, and
    // Choose has to stop at its tip.
    MyMantisDialog* list = OpenList({{"OneByOne", true}, {"mantisUids", int64_t{-5}}});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->mSelectDataIndex, -1);
    EXPECT_EQ(list->mMantisMsg->mMantisUid, -1);
    EXPECT_EQ(TextOf(list->mMantisMsg->mNameTxt), "螳螂");
    ASSERT_TRUE(Tap(list, "Choose"));
    EXPECT_TRUE(Tipped("未选择螳螂"));
}

TEST_F(MyMantisDialogTest, TheCanteenButtonOpensTheCanteenForTheSelectedMantisAndCloseRunsTheCallBack) {
    const int64_t first = Own("Mantis16", MantisPlace::Breed, 600);
    Own("Mantis1");
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Tap(list, "TalentCanteen"));
    EXPECT_FALSE(IsOpen(Constant::MyMantisDialog));
    BaseDialog* canteen = DialogManager::Instance()->GetDialog(Constant::TalentCanteenDialog);
    ASSERT_TRUE(canteen);
    // The strongest mantis was selected at opening, so it is the one handed over as the main.
    EXPECT_EQ(canteen->GetParameter<int64_t>("mainMantisUid"), first);
    int closed = 0;
    const std::function<void()> callBack = [&closed] { ++closed; };
    MyMantisDialog* again = OpenList({{"callBack", callBack}});
    ASSERT_TRUE(again);
    ASSERT_TRUE(Tap(again, "Close"));
    // The callback belongs to closing the list and must run exactly once.
    EXPECT_EQ(closed, 1);
}

TEST_F(MyMantisDialogTest, ASortSnapsTheGridBackInAFifthOfASecondAndRestoresItsInertia) {
    // The species repeat after five, Mantis1 to Mantis5, while the last argument rises from 0 to
    // 110.
    for (int i = 0; i < 12; ++i)
        Own("Mantis" + std::to_string(i % 5 + 1), MantisPlace::Breed, static_cast<float>(i * 10));
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    const float inertia = list->mScrollRect->decelerationRate;
    list->mContentRect->SetAnchoredPosition({0, 300});
    ASSERT_TRUE(ui.Press(list->GetGameObject(), "Sort2"));
    // The deceleration rate is held at zero while the snap moves the content, so leftover
    // scrolling cannot pull against it; the saved value is compared at the end.
    EXPECT_EQ(list->mScrollRect->decelerationRate, 0);
    // Half of the 0.2 s has passed, so an even movement from 300 to 0 stands near 150, inside the
    // bounds of 100 and 200.
    Advance(0.1f);
    EXPECT_GT(list->mContentRect->GetAnchoredPosition().y, 100);
    EXPECT_LT(list->mContentRect->GetAnchoredPosition().y, 200);
    // Now 0.25 s in total, a little past the end, so the content is back at 0 and the inertia has
    // been restored.
    Advance(0.15f);
    EXPECT_NEAR(list->mContentRect->GetAnchoredPosition().y, 0, 0.01f);
    EXPECT_EQ(list->mScrollRect->decelerationRate, inertia);
}

TEST_F(MyMantisDialogTest, TheScaleInTakesTheCellsOneByOneWithAPauseAfterEveryThird) {
    for (int i = 0; i < 6; ++i) Own("Mantis" + std::to_string(i + 1));
    MyMantisDialog* list = OpenList();
    ASSERT_TRUE(list);
    // Lets the scale-in of the opening finish, so the one measured below is started by the tab
    // alone.
    Advance(3);
    ASSERT_TRUE(ui.Press(list->GetGameObject(), "InBreed"));
    // Reads the widget array by its own index, which is the order in which the cells are scaled
    // in.
    auto scale = [&](size_t i) {
        return list->mMantisWidgets[i]->GetGameObject()->GetTransform().localScale.x;
    };
    EXPECT_EQ(scale(0), 0);  // every cell starts from nothing
    Advance(0.5f);           // three cells in, then the pause
    EXPECT_NEAR(scale(2), 1, 0.05f);
    EXPECT_EQ(scale(3), 0);
    Advance(0.3f);
    // At 0.8 s the fourth cell is full while the sixth is still under half, so the second row also
    // comes in one by one and not all together.
    EXPECT_NEAR(scale(3), 1, 0.05f);
    EXPECT_LT(scale(5), 0.5f);
}

}  // namespace
