/*
 * Checks the land tab of the campaign map, where lands are shown as taken, next or locked and can
 * be attacked. Each test puts the player's level and the id of the next land into the model and
 * then opens the map on that tab. Ids run up from 10001, so lands below the next id count as
 * taken, and the next one is the land chosen for the attack.
 */
#include "CampaignScreenTest.h"
#include "framework/GameSettings.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "screens/campaign/OccupyDialog.h"
#include "screens/campaign/OccupyItem.h"
#include "screens/campaign/OccupyMultItem.h"

namespace {

class OccupyDialogTest : public CampaignScreenTest {
  protected:
    // The map opened on its land tab with the player at the level and the next land.
    OccupyDialog* OpenLands(int level, int nextLand) {
        // Both values must be set before Open. The level also has to pass the land tab's gate,
        // since IsLand alone does not open the tab for a player who is too low.
        Model().mChapterID = level;
        Model().mUnlcokLandID = nextLand;
        ChapterMapDialog* map = Open<ChapterMapDialog>(Constant::ChapterMapDialog, {{"IsLand", true}});
        Step(5);
        return map ? map->mOccupyDialog.Get() : nullptr;
    }
    // The land cell shown for the land id among the rows made, or null.
    static OccupyItem* CellOf(OccupyDialog* lands, int landID) {
        // Each row has an upper and a lower cell and may hide one, so inactive cells are skipped.
        // A land whose row has not been made gives null.
        for (const auto& row : lands->mOccupyMultItems)
            for (OccupyItem* cell : {row->mUpOccupyItem.Get(), row->mDownOccupyItem.Get()})
                if (cell && cell->GetGameObject()->IsActiveInHierarchy() && cell->mChapterLevelID == landID)
                    return cell;
        return nullptr;
    }
    static int LandCount() {
        return static_cast<int>(StaticDataInterface::Chapter.GetAllOccupyChapter().size());
    }
};

// The list runs from the highest id, 10000 + LandCount(), down to 10001, so the first land to take
// is the last entry.
TEST_F(OccupyDialogTest, NoLandTakenListsTheLastFirstZigZagsAndLightsTheFirstLand) {
    OccupyDialog* lands = OpenLands(30, 10001);
    ASSERT_TRUE(lands);
    ASSERT_EQ(static_cast<int>(lands->mStatic_Chapter_Ts.size()), LandCount());
    EXPECT_EQ(lands->mStatic_Chapter_Ts.front().LevelId, 10000 + LandCount());
    EXPECT_EQ(lands->mStatic_Chapter_Ts.back().LevelId, 10001);
    EXPECT_EQ(lands->mChooseLandID, 10001);
    ASSERT_FALSE(lands->mOccupyMultItems.empty());
    // Row 0 holds its land up, row 1 down.
    OccupyMultItem* first = lands->mOccupyMultItems[0].Get();
    OccupyMultItem* second = lands->mOccupyMultItems[1].Get();
    EXPECT_TRUE(ShownOf(first->mUpOccupyItem));
    EXPECT_FALSE(ShownOf(first->mDownOccupyItem));
    EXPECT_TRUE(ShownOf(second->mDownOccupyItem));
    EXPECT_FALSE(ShownOf(second->mUpOccupyItem));
    OccupyItem* next = CellOf(lands, 10001);
    ASSERT_TRUE(next);
    EXPECT_TRUE(Shown(next->mLightObj.Get()));
    EXPECT_FALSE(Shown(next->mGetSignObj.Get()));
    const auto output = StaticDataInterface::Chapter.GetOnHookGoldRewardOne(10001);
    // The cell shows the output of its own land. Here at() throws if the table has no gold for it,
    // while the total below falls back to 0.
    EXPECT_EQ(TextOf(next->mGoldEffectTxt),
              GameFunction::GetScienceNumberNormalFont(output.at(Constant::Gold_ID)) + "/小时");
    const auto total = StaticDataInterface::Chapter.GetOnHookGoldReward(10001);
    const auto gold = total.find(Constant::Gold_ID);
    EXPECT_EQ(TextOf(lands->mGoldEffectTxt),
              GameFunction::GetScienceNumberNormalFont(gold == total.end() ? 0 : gold->second) + "/小时");
    EXPECT_EQ(SpriteName(lands->mStartChallengeBgImg), "btn_tongyong_anniu");
}

// With 10002 next, 10001 is taken and 10003 is locked. Both 10001 and 10002 are in the red list,
// so it is the taken state that has to keep the dot off 10001.
TEST_F(OccupyDialogTest, ALockedLandNamesItsLevelAndATakenLandNeverShowsTheRedDot) {
    Model().mRedLandIDs = {10001, 10002};
    OccupyDialog* lands = OpenLands(10, 10002);
    ASSERT_TRUE(lands);
    OccupyItem* taken = CellOf(lands, 10001);
    OccupyItem* next = CellOf(lands, 10002);
    OccupyItem* locked = CellOf(lands, 10003);
    ASSERT_TRUE(taken && next && locked);
    EXPECT_TRUE(Shown(taken->mGetSignObj.Get()));
    EXPECT_FALSE(Shown(taken->mRed.Get()));
    EXPECT_TRUE(Shown(next->mRed.Get()));
    EXPECT_TRUE(Shown(next->mLightObj.Get()));
    EXPECT_TRUE(Shown(locked->mLockObj.Get()));
    EXPECT_FALSE(Shown(locked->mUnlockObj.Get()));
    const Static_Chapter_t& land = StaticDataInterface::Chapter.GetAllDatas().at(10003);
    EXPECT_EQ(TextOf(locked->mUnLockTxt),
              "通过" + StaticDataInterface::Chapter.GetAllDatas().at(land.PrefaceLevel).Name + "后解锁");
}

// The next id is one past the last land, which leaves nothing to attack.
TEST_F(OccupyDialogTest, EveryLandTakenShowsTheFirstButtonLookAndTheAttackTips) {
    OccupyDialog* lands = OpenLands(30, 10001 + LandCount());
    ASSERT_TRUE(lands);
    EXPECT_EQ(SpriteName(lands->mStartChallengeBgImg), "btn_tongyong_anniu5");
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "Land/Attack"));
    EXPECT_TRUE(Tipped("已占领所有领地"));
    EXPECT_TRUE(mScenes.empty());
}

TEST_F(OccupyDialogTest, TheAttackOpensTheLandBattleOnceAndClosesTheMap) {
    OccupyDialog* lands = OpenLands(30, 10001);
    ASSERT_TRUE(lands);
    // The press may destroy the dialog, so the second click goes through a handle that can be
    // tested for null instead of the raw pointer.
    engine::Handle<OccupyDialog> handle(lands);
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "Land/Attack"));
    EXPECT_EQ(std::count(mScenes.begin(), mScenes.end(), Constant::BattleScene), 1);
    if (OccupyDialog* still = handle.Get()) still->ButtonClick("entryGame");
    EXPECT_EQ(std::count(mScenes.begin(), mScenes.end(), Constant::BattleScene), 1);
    Step(60);
    EXPECT_FALSE(IsOpen(Constant::ChapterMapDialog));
}

// Taking 10001 must move both the model's next land and the dialog's choice on to 10002 while the
// map stays open.
TEST_F(OccupyDialogTest, TheTestButtonTakesTheLandAtOnce) {
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    OccupyDialog* lands = OpenLands(30, 10001);
    ASSERT_TRUE(lands);
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "Land/GM"));
    EXPECT_TRUE(Tipped("GM_占领成功10001"));
    EXPECT_EQ(Model().mUnlcokLandID, 10002);
    EXPECT_EQ(lands->mChooseLandID, 10002);
}

}  // namespace
