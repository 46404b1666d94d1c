/*
 * Drives the one-by-one duel dialog against the shipped tables and a player model, checking what
 * it shows for a level and when its start is refused or leads to a duel. A test puts a level ID
 * and a fighter uid into the model through OpenEntry, which opens the dialog, and then reads the
 * dialog's fields or presses its buttons. SetUp swaps the scene loader for a recorder, so a
 * started duel leaves a name in mScenes for DuelLoads to count. Table values are changed through a
 * scoped patch that undoes itself.
 */
#include "CampaignScreenTest.h"
#include "battle/manager/PkManager.h"
#include "framework/GameSettings.h"
#include "screens/campaign/OneByOneDialog.h"
#include "screens/collection/MyMantisDialog.h"
#include "screens/main/GoodsItem.h"
#include "screens/kit/MantisUIRoot.h"

namespace {

// Sets a table row's field for one test and puts the shipped value back afterwards.
template <typename Row, typename Value>
class OneByOneRowPatch {
  public:
    // The row is taken as const, so the cast lets the patch write into the table in place. The
    // initialiser of mOld reads through mRow, so mRow must stay declared before it, and the old
    // value is copied before the body overwrites the field.
    OneByOneRowPatch(const Row* row, Value Row::*field, Value value)
        : mRow(const_cast<Row*>(row)), mField(field), mOld(mRow->*field) {
        mRow->*mField = std::move(value);
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early, so the change
    // does not stay in the table.
    ~OneByOneRowPatch() { mRow->*mField = mOld; }

  private:
    Row* mRow;
    Value Row::*mField;
    Value mOld;
};

class OneByOneDialogTest : public CampaignScreenTest {
  protected:
    void SetUp() override {
        CampaignScreenTest::SetUp();
        PkManager::Instance().mOutlets.loadScene = [this](const std::string& scene, auto, bool, const auto&) {
            mScenes.push_back(scene);
        };
    }
    void TearDown() override {
        // The loadScene lambda holds a pointer to this fixture, so the manager that keeps it is
        // reset while the fixture is still alive.
        PkManager::ResetInstance();
        CampaignScreenTest::TearDown();
    }
    OneByOneDialog* OpenEntry(int level, int64_t fighter) {
        // Both model fields are set before Open, so the dialog finds them when it starts up. Tests
        // that need no earlier fighter pass 0.
        Model().mOneByOneLevelID = level;
        Model().mOneByOneOnWarMantisUID = fighter;
        return Open<OneByOneDialog>(Constant::OneByOneDialog);
    }
    int DuelLoads() const {
        return static_cast<int>(std::count(mScenes.begin(), mScenes.end(), Constant::PkScene));
    }
    // Counts visible cells instead of the size of mGoodsItems, because unused cells stay in the
    // vector hidden: level 20001 has three cells and shows two.
    static int ShownCells(const OneByOneDialog& dialog) {
        int shown = 0;
        for (const auto& cell : dialog.mGoodsItems) shown += ShownOf(cell);
        return shown;
    }
};

TEST_F(OneByOneDialogTest, TheNextLevelShowsItsMantisOpponentPowerRewardsAndTheFighterSentLastTime) {
    const int64_t uid = Own("Mantis1");
    OneByOneDialog* dialog = OpenEntry(20001, uid);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(TextOf(dialog->mLevelName), "第1关");
    EXPECT_EQ(TextOf(dialog->mBossName), StaticDataInterface::MantisType.GetMantisType("Mantis2")->Name);
    EXPECT_TRUE(ShownOf(dialog->mEnemyMantisCtrl));
    EXPECT_FALSE(ShownOf(dialog->mBossIcon));
    EXPECT_EQ(TextOf(dialog->mBossFightPower), GameFunction::GetScienceNumber(600));
    // Gold 800 and mantis soul 5: two of the three cells.
    ASSERT_EQ(dialog->mGoodsItems.size(), 3u);
    EXPECT_EQ(ShownCells(*dialog), 2);
    EXPECT_FALSE(ShownOf(dialog->mGoodsItems[2]));
    EXPECT_EQ(TextOf(dialog->mGoodsItems[0]->mPropCountTxt), "800");
    EXPECT_TRUE(Shown(dialog->mRewardRoot.Get()));
    EXPECT_TRUE(Shown(dialog->mMyOnWarRoot.Get()));
    EXPECT_FALSE(Shown(dialog->mPassLevelRoot.Get()));
    // The uid stored in the model still belongs to an owned mantis, so the dialog takes it over
    // and shows the filled slot.
    EXPECT_EQ(dialog->mMyMantisUID, uid);
    EXPECT_TRUE(Shown(dialog->mSelectRoot.Get()));
    EXPECT_FALSE(Shown(dialog->mNoSelectRoot.Get()));
    // Power returns a float; the cast cuts its fraction off before the number is formatted, and
    // the expected text depends on that.
    EXPECT_EQ(TextOf(dialog->mMyMantisFightPower),
              GameFunction::GetScienceNumber(static_cast<int64_t>(Power(uid))));
}

// The last two cases use the same level: first with the FormationMsg of D_1 patched, then as
// shipped, and both must show the mantis.
TEST_F(OneByOneDialogTest, TheOpponentIsABossAboveTheBossIndexAndAMantisAtItAndBelow) {
    const Static_Formation_t* first = StaticDataInterface::Formation.GetFormation("D_1");
    struct Case {
        int level;
        std::string firstSlot;  // empty: as shipped
        bool boss;
        std::string name;
    };
    const Case cases[] = {
        {20006, "", true, "竞技场霸主"},
        {20001, "2&0&1000", false, StaticDataInterface::MantisType.GetMantisType("Mantis2")->Name},
        {20001, "", false, StaticDataInterface::MantisType.GetMantisType("Mantis2")->Name}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Declared inside the loop so that the shipped value is back before the next case, and
        // declared ahead of the dialog so that it is undone after the dialog is closed. It stays
        // empty for cases without a patch.
        std::optional<OneByOneRowPatch<Static_Formation_t, std::string>> patch;
        if (!c.firstSlot.empty()) patch.emplace(first, &Static_Formation_t::FormationMsg, c.firstSlot);
        OneByOneDialog* dialog = OpenEntry(c.level, 0);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(ShownOf(dialog->mBossIcon), c.boss);
        // The boss picture and the mantis exclude each other, so each case checks both.
        EXPECT_EQ(ShownOf(dialog->mEnemyMantisCtrl), !c.boss);
        EXPECT_EQ(TextOf(dialog->mBossName), c.name);
        if (c.boss) {
            EXPECT_EQ(SpriteName(dialog->mBossIcon), "Enemy_DuelBoss1");
        }
        EXPECT_FALSE(TextOf(dialog->mLevelName).empty());
        // Every case needs a freshly opened dialog; the steps let the closing finish before the
        // next one opens.
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
}

TEST_F(OneByOneDialogTest, TheLevelNumberIsTheRowsLevelBeyondTwentyThousand) {
    // With 20003 in the Level column the title must read 3, which is 20003 - 20000.
    const OneByOneRowPatch<Static_Chapter_t, int32_t> level(StaticDataInterface::Chapter.GetChapter(20003),
                                                            &Static_Chapter_t::Level, 20003);
    OneByOneDialog* dialog = OpenEntry(20003, 0);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(TextOf(dialog->mLevelName), "第3关");
}

TEST_F(OneByOneDialogTest, PastTheLastLevelShowsItWithTheEveryLevelWonBlockAndRefusesTheStart) {
    const int64_t uid = Own("Mantis1");
    // 20007 is one past the last level, so the dialog falls back to 20006 and marks every level as
    // won.
    OneByOneDialog* dialog = OpenEntry(20007, uid);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->mIsPassLevel);
    EXPECT_EQ(dialog->mSelectLevelID, 20006);
    EXPECT_EQ(TextOf(dialog->mLevelName), "第6关");
    EXPECT_TRUE(Shown(dialog->mPassLevelRoot.Get()));
    EXPECT_FALSE(Shown(dialog->mRewardRoot.Get()));
    EXPECT_FALSE(Shown(dialog->mMyOnWarRoot.Get()));
    EXPECT_EQ(ShownCells(*dialog), 0);
    // The fighter is owned, so the refusal has to come from the level and not from an empty slot.
    ASSERT_TRUE(Press(Constant::OneByOneDialog, "Panel/start"));
    EXPECT_TRUE(Tipped("该擂台不能攻占"));
    EXPECT_EQ(DuelLoads(), 0);
    EXPECT_TRUE(DialogManager::Instance()->GetDialog(Constant::OneByOneDialog));
}

TEST_F(OneByOneDialogTest, AFighterSoldSinceTheLastDuelShowsTheEmptySlotAndTheStartAsksForOne) {
    const int64_t uid = Own("Mantis1");
    // Owning the mantis first and then removing it gives a real uid that the model no longer
    // knows.
    Model().RemoveMyMantis(uid);
    OneByOneDialog* dialog = OpenEntry(20001, uid);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Shown(dialog->mNoSelectRoot.Get()));
    EXPECT_FALSE(Shown(dialog->mSelectRoot.Get()));
    ASSERT_TRUE(Press(Constant::OneByOneDialog, "Panel/start"));
    EXPECT_TRUE(Tipped("请选择出战螳螂"));
    EXPECT_EQ(DuelLoads(), 0);
}

TEST_F(OneByOneDialogTest, TheChooserListsTheOthersAndItsChoiceBecomesTheFighter) {
    const int64_t first = Own("Mantis1");
    const int64_t second = Own("Mantis2");
    OneByOneDialog* dialog = OpenEntry(20001, first);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Press(Constant::OneByOneDialog, "Panel/OnWar"));
    const std::optional<Request> chooser = Requested(Constant::MyMantisDialog);
    ASSERT_TRUE(chooser);
    // The parameters are std::any values, so each any_cast must name the exact stored type or it
    // throws. Despite its plural name, mantisUids carries a single int64_t here.
    EXPECT_EQ(std::any_cast<std::string>(chooser->parameters->at("OneByOne")), "OneByOne");
    EXPECT_EQ(std::any_cast<int64_t>(chooser->parameters->at("mantisUids")), first);
    EXPECT_TRUE(chooser->Has("OneByOneCallBack"));
    // No cell is tapped first. Two mantises are owned and the current fighter is left out of the
    // list, so the second is the one to be chosen.
    ASSERT_TRUE(Press(Constant::MyMantisDialog, "Panel/Choose"));
    EXPECT_FALSE(DialogManager::Instance()->GetDialog(Constant::MyMantisDialog));
    EXPECT_EQ(dialog->mMyMantisUID, second);
    EXPECT_TRUE(Shown(dialog->mSelectRoot.Get()));
    EXPECT_EQ(Model().mOneByOneOnWarMantisUID, first) << "only a start records the fighter";
}

TEST_F(OneByOneDialogTest, AStartClosesEveryDialogAndLoadsTheDuelOnceEvenWhenPressedTwice) {
    const int64_t uid = Own("Mantis1");
    // An unrelated open dialog, there to show that the start closes more than its own.
    GameUi::CreateDialog(Constant::MarketDialog);
    OneByOneDialog* dialog = OpenEntry(20001, 0);
    ASSERT_TRUE(dialog);
    dialog->SelectMantis(uid);
    // The handler is called directly and twice with no step between, so the second press arrives
    // before the first one's closing has had a step to finish.
    dialog->ButtonClick("start");
    dialog->ButtonClick("start");
    EXPECT_EQ(DuelLoads(), 1);
    EXPECT_EQ(Model().mOneByOneOnWarMantisUID, uid);
    EXPECT_TRUE(RunningManager::Instance()->IsPkFight);
    // Lets the closing finish; the dialog pointer must not be used after this.
    Step(30);
    EXPECT_FALSE(DialogManager::Instance()->GetDialog(Constant::OneByOneDialog));
    EXPECT_FALSE(DialogManager::Instance()->GetDialog(Constant::MarketDialog));
}

TEST_F(OneByOneDialogTest, TheTestSkipGrantsTheLevelOnceAndMovesOnOnlyWithTheTestTools) {
    const int64_t uid = Own("Mantis1");
    const int64_t gold = Held(Constant::Gold_ID);
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    OneByOneDialog* dialog = OpenEntry(20001, uid);
    ASSERT_TRUE(dialog);
    dialog->GMButtonSkipBattle();
    EXPECT_EQ(Model().mOneByOneLevelID, 20001);
    // The same dialog stays open while the switch changes, so the skip has to look at the switch
    // when it is used. The gain of 800 is the gold reward of level 20001.
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    ASSERT_TRUE(Press(Constant::OneByOneDialog, "Panel/GMSkip"));
    EXPECT_EQ(Held(Constant::Gold_ID), gold + 800);
    EXPECT_EQ(Model().mOneByOneLevelID, 20002);
    EXPECT_EQ(TextOf(dialog->mLevelName), "第2关");
    EXPECT_EQ(DuelLoads(), 0);
}

}  // namespace
