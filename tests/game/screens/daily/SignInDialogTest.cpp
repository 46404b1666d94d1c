/*
 * Opens the sign-in page at a chosen running day, signed or not, and checks which calendar day is
 * framed, which cells are claimed and what a claim adds to the model. The running day counts on
 * without end, while the table has 14 rows, shown as two pages of seven cells. A claim moves the
 * stored day on by one and sets the signed flag, so the page needs both values to tell which day
 * is today. The large preview beside the cells shows the last reward of the week on view.
 */
#include "DailyScreenTest.h"

namespace {

class SignInDialogTest : public DailyScreenTest {
  protected:
    static SignInItem& Cell(SignInDialog& dialog, size_t i) { return *dialog._SignInItems.at(i); }
    // Returns the framed day, 0 when no cell has a frame and -1 when two or more have one, so a
    // single comparison also proves that the frame is unique.
    static int FramedDay(SignInDialog& dialog) {
        int framed = 0;
        for (const auto& cell : dialog._SignInItems)
            if (Shown(cell->_LightFrame.Get())) framed = framed ? -1 : cell->_ItemIndex;
        return framed;
    }
    // A claimed cell has its mark shown and its background darkened to half, yet still opaque.
    static bool Claimed(const SignInItem& cell) {
        return Shown(cell._ItemChoose.Get()) && cell._ItemBG->color.r == 0.5f &&
               cell._ItemBG->color.a == 1.0f;
    }
};

// Days 1 to 14 map to themselves, and later days repeat the second week: 15 gives 8, 21 gives 14
// and 22 gives 8 again. The first week does not come back.
TEST_F(SignInDialogTest, TheRunningDayMapsToItsCalendarDayAndTheGrantIsThatDaysRow) {
    ASSERT_EQ(StaticDataInterface::SignIn.GetCount(), 14);
    const std::vector<std::pair<int, int>> cases = {{1, 1},   {7, 7},  {8, 8},   {14, 14}, {15, 8},
                                                    {21, 14}, {22, 8}, {28, 14}, {29, 8}};
    for (const auto& [day, calendar] : cases) {
        SCOPED_TRACE(day);
        EXPECT_EQ(StaticSignIn::GetCalendarDay(day), calendar);
        SignInDialog* dialog = OpenSignIn(day, false);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Cell(*dialog, 0)._ItemIndex, calendar <= 7 ? 1 : 8);
        EXPECT_EQ(FramedDay(*dialog), calendar);
        // Signed today, the same page shows the same day as claimed.
        Model().mSignInDayIndex = day + 1;
        // With the flag set, today is the day before the stored one. After day 14 the model holds
        // 15, which would map to 8 on its own, but the page must still show 14.
        Model().mIsSignIn = true;
        EXPECT_EQ(SignInItem::TodayCalendarDay(), calendar);
        // The unsigned state is restored because the claim below must count for this day, not the
        // next.
        Model().mSignInDayIndex = day;
        Model().mIsSignIn = false;
        const Static_SignIn_t* row = StaticDataInterface::SignIn.GetSignInData(calendar);
        ASSERT_TRUE(row);
        const int64_t before = row->GoodsType == 1 ? Model().mProps[row->GoodsID] : 0;
        ApiHelper::SignIn();
        // The two rfind calls test how the id begins. Props whose id starts with Time or Random
        // are left out of the exact count check.
        if (row->GoodsType == 1 && row->GoodsID.rfind("Time", 0) != 0 &&
            row->GoodsID.rfind("Random", 0) != 0) {
            EXPECT_EQ(Model().mProps[row->GoodsID], before + row->GoodsCount);
        }
        // The open dialogs are removed so the next case builds its page from its own day.
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

TEST_F(SignInDialogTest, ANewPlayersFirstDayIsFramedThenClaimedWithNoFrameLeft) {
    SignInDialog* dialog = OpenSignIn(1, false);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->_SignInItems.size(), 7u);
    EXPECT_EQ(FramedDay(*dialog), 1);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(Cell(*dialog, i)._ItemIndex, static_cast<int>(i) + 1);
        EXPECT_FALSE(Claimed(Cell(*dialog, i))) << i;
    }
    const int64_t gold = Model().mProps[Constant::Gold_ID];
    // Tapping the framed cell is what signs. The stored day moves to 2 at once, but the signed
    // flag keeps day 2 from being framed or darkened today.
    ASSERT_TRUE(Tap(dialog, "Day1"));
    EXPECT_TRUE(Model().mIsSignIn);
    EXPECT_EQ(Model().mSignInDayIndex, 2);
    EXPECT_EQ(Model().mProps[Constant::Gold_ID],
              gold + StaticDataInterface::SignIn.GetSignInData(1)->GoodsCount);
    EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
    EXPECT_TRUE(Claimed(Cell(*dialog, 0)));
    EXPECT_EQ(FramedDay(*dialog), 0);
    EXPECT_EQ(Cell(*dialog, 1)._ItemBG->color.r, 1.0f);
}

TEST_F(SignInDialogTest, ASecondTapOnTodaysCellOpensTheDetailAndSignsNothing) {
    SignInDialog* dialog = OpenSignIn(2, false);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Tap(dialog, "Day2"));
    ASSERT_TRUE(Model().mIsSignIn);
    // The reward dialog from the claim is removed first, so the second tap is made on the page
    // alone.
    DialogManager::Instance()->DestroyDialog(
        DialogManager::Instance()->GetDialog(Constant::ShowRewardPropsDialog));
    Step(30);
    // Read after the first claim, so an equal count later shows that the second tap granted
    // nothing.
    const int64_t diamonds = Model().mProps[Constant::Diamond_ID];
    ASSERT_TRUE(Tap(dialog, "Day2"));
    EXPECT_EQ(Model().mSignInDayIndex, 3);
    EXPECT_EQ(Model().mProps[Constant::Diamond_ID], diamonds);
    EXPECT_TRUE(IsOpen(Constant::PropMsgDialog));
    EXPECT_FALSE(Tipped("今日已签到"));
    // Any other day's cell opens its detail too.
    DialogManager::Instance()->DestroyDialog(DialogManager::Instance()->GetDialog(Constant::PropMsgDialog));
    Step(30);
    ASSERT_TRUE(Tap(dialog, "Day5"));
    EXPECT_EQ(Model().mSignInDayIndex, 3);
    EXPECT_TRUE(IsOpen(Constant::PropMsgDialog));
}

// The seventh cell of this page is day 14, whose reward is a mantis, so the preview uses the name,
// quality, kind and body parts instead of a prop icon.
TEST_F(SignInDialogTest, DayEightShowsTheSecondWeekWithTheMantisPreview) {
    SignInDialog* dialog = OpenSignIn(8, false);
    ASSERT_TRUE(dialog);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Cell(*dialog, i)._ItemIndex, static_cast<int>(i) + 8);
    EXPECT_EQ(FramedDay(*dialog), 8);
    const Static_SignIn_t* last = StaticDataInterface::SignIn.GetSignInData(14);
    ASSERT_EQ(last->GoodsType, static_cast<int>(GoodsType::Mantis));
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(last->GoodsID);
    ASSERT_TRUE(type);
    EXPECT_EQ(TextOf(dialog->_SignInMantiName), type->Name);
    EXPECT_TRUE(ShownOf(dialog->_SignInMantiName));
    EXPECT_EQ(SpriteName(dialog->_MantiQulity), "txt_tongyong_pinzhi" + std::to_string(type->Quality));
    // The kind icon is checked for a mantis with a nonzero SpecialUnits, so the table row must
    // have one.
    ASSERT_NE(type->SpecialUnits, 0);
    EXPECT_TRUE(ShownOf(dialog->_MantiKind));
    EXPECT_EQ(SpriteName(dialog->_MantiKind), "img_liebiao_" + std::to_string(type->SpecialUnits));
    EXPECT_TRUE(ShownOf(dialog->_RewardSpineRoot));
    EXPECT_TRUE(dialog->_RewardSpineRoot->mBodyPartData.has_value());
    EXPECT_FALSE(ShownOf(dialog->_RewardIcon));
    EXPECT_TRUE(Shown(dialog->_MantisTip.Get()));
    // The mantis cell shows the portrait instead of the icon.
    SignInItem& fourteen = Cell(*dialog, 6);
    EXPECT_TRUE(ShownOf(fourteen.spineRoot));
    EXPECT_FALSE(ShownOf(fourteen._ItemIcon));
}

TEST_F(SignInDialogTest, TheFirstWeekPreviewsItsLastPropAndDaysSevenAndFourteenUseLabelZero) {
    // A stored day of 4 with the flag set means that day 3 was signed today.
    SignInDialog* dialog = OpenSignIn(4, true);  // day 3 signed
    ASSERT_TRUE(dialog);
    const Static_Prop_t* prop =
        StaticDataInterface::Props.GetProps(StaticDataInterface::SignIn.GetSignInData(7)->GoodsID);
    ASSERT_TRUE(prop);
    EXPECT_TRUE(ShownOf(dialog->_RewardIcon));
    EXPECT_TRUE(Draws(dialog->_RewardIcon, "img_qiandao_" + std::to_string(prop->Type)));
    EXPECT_FALSE(ShownOf(dialog->_SignInMantiName));
    EXPECT_TRUE(Shown(dialog->_PropTip.Get()));
    EXPECT_FALSE(ShownOf(dialog->_RewardSpineRoot));
    // The label number is the day's remainder by seven, so day 7 uses 0, and day 14 below uses 0
    // as well.
    const std::vector<std::string> labels = {"txt_qiandao_tian1", "txt_qiandao_tian2", "txt_qiandao_tian3",
                                             "txt_qiandao_tian4", "txt_qiandao_tian5", "txt_qiandao_tian6",
                                             "txt_qiandao_tian0"};
    for (size_t i = 0; i < 7; ++i) EXPECT_TRUE(Draws(Cell(*dialog, i)._ItemIndexIcon, labels[i])) << i;
    // Days 1 and 2 before today are claimed, today (signed) too; no frame.
    EXPECT_TRUE(Claimed(Cell(*dialog, 1)));
    EXPECT_TRUE(Claimed(Cell(*dialog, 2)));
    // Day 4 equals the stored day but is tomorrow, so it is neither claimed nor framed.
    EXPECT_FALSE(Claimed(Cell(*dialog, 3)));
    EXPECT_EQ(FramedDay(*dialog), 0);
    DialogManager::Instance()->DestroyAllDialog();
    Step(30);
    dialog = OpenSignIn(14, false);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Draws(Cell(*dialog, 6)._ItemIndexIcon, "txt_qiandao_tian0"));
}

// A prop of type 101 shows the gold it is worth at present, not its own count. If one were worth
// 500 gold and the row gave 2, the cell would show 1000 in the game's number format.
TEST_F(SignInDialogTest, TimeWorthPropsShowWhatTheyAreWorthNowTimesTheCount) {
    SignInDialog* dialog = OpenSignIn(1, false);
    ASSERT_TRUE(dialog);
    for (size_t i = 0; i < 7; ++i) {
        const SignInItem& cell = Cell(*dialog, i);
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(cell._Data->GoodsID);
        ASSERT_TRUE(prop);
        EXPECT_TRUE(Draws(cell._ItemIcon, prop->Icon)) << SpriteOf(cell._ItemIcon);
        if (prop->Type != 101) continue;
        const auto worth = GameFunction::GetGoldNotEnoughReward(prop->Parameter, false);
        ASSERT_TRUE(worth);
        int64_t gold = 0;
        // The worth is a list of goods, and entries other than gold add nothing to the sum.
        for (const GoodsInfo& g : *worth) gold += g.ID == Constant::Gold_ID ? g.count : 0;
        // A sum of zero would let the two comparisons below pass without proving the
        // multiplication.
        EXPECT_GT(gold, 0);
        EXPECT_EQ(SignInItem::ShownCount(*cell._Data), gold * cell._Data->GoodsCount);
        EXPECT_EQ(TextOf(cell._ItemCount), GameFunction::GetScienceNumber(gold * cell._Data->GoodsCount));
    }
}

TEST_F(SignInDialogTest, TheCloseButtonClosesThePage) {
    SignInDialog* dialog = OpenSignIn(1, false);
    ASSERT_TRUE(Tap(dialog, "CloseBtn"));
    EXPECT_FALSE(IsOpen(Constant::SignInDialog));
    // Closing the page does not claim the day.
    EXPECT_FALSE(Model().mIsSignIn);
}

}  // namespace
