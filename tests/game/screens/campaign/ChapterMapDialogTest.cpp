/*
 * Opens the campaign map at chosen player levels, taps and swipes it, and checks the sprites,
 * texts, tips and battle scenes that result. The level goes into the model before the dialog
 * opens, and it decides the page, paragraph and icons a test expects. Levels go three to a
 * paragraph and paragraphs five to a map page, so level 16 is paragraph 6 on seat 0 of its page.
 * Pages, closing and the marker move over time, so frames are run before their end state is read.
 */
#include "CampaignScreenTest.h"
#include "engine/ui/RectTransform.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "screens/campaign/ChapterMsgDialog.h"
#include "screens/campaign/LineCtr.h"
#include "screens/campaign/MapItem.h"
#include "screens/campaign/Point.h"
#include "screens/campaign/RoadCtr.h"

namespace {

class ChapterMapDialogTest : public CampaignScreenTest {
  protected:
    // The level has to be in the model before Open, because the tests expect the dialog's first
    // state to match it already. Without parameters the map opens with the route panel shown; the
    // tests that pass PassLevel or IsLand expect it hidden.
    ChapterMapDialog* OpenMap(int level, DialogParameters parameters = {}) {
        Model().mChapterID = level;
        return Open<ChapterMapDialog>(Constant::ChapterMapDialog, std::move(parameters));
    }
    static ChapterMsgDialog* Panel(ChapterMapDialog* map) {
        return map ? map->mChapterMsgDialog.Get() : nullptr;
    }
    // Empty means either that the page index is out of range or that the page's points have not
    // been made yet.
    static std::vector<Point*> PointsOfPage(ChapterMsgDialog* panel, size_t page) {
        std::vector<Point*> points;
        if (!panel || page >= panel->mRoadCtrs.size()) return points;
        panel->mRoadCtrs[page]->GetGameObject()->GetComponentsInChildren<Point>(points, true);
        return points;
    }
    // Page n, counted from 0, rests at -n times the page width, so paragraph 10 is expected at -9
    // * width. The panel must not be null.
    static float ContainerX(ChapterMsgDialog* panel) {
        return panel->mScrollRoot->GetTransform().localPosition.x;
    }
    // Swipes the pages by a canvas offset with a real finger and lets the page settle.
    ::testing::AssertionResult Swipe(ChapterMapDialog* map, float dx) {
        ::testing::AssertionResult dragged =
            ui.DragObject(map->GetGameObject(), "Main/ChapterMsg/Panel/Pages", {dx, 0});
        Advance(0.5f);
        return dragged;
    }
    // Seats count from 0 within the map page: paragraph 1 is on seat 0 and paragraph 6 is on seat
    // 0 again. There is no null check, so the seat must exist.
    static MapItem* PointOf(ChapterMapDialog* map, int seat) {
        engine::GameObject* s = map->mMapPointRoot->GetChild(static_cast<size_t>(seat));
        return s->GetComponentInChildren<MapItem>(true);
    }
    // Taps the paragraph point of a seat.
    ::testing::AssertionResult TapPoint(ChapterMapDialog* map, int seat) {
        const std::string path = "Main/Map/Content/Points/Seat" + std::to_string(seat) + "/" +
                                 PointOf(map, seat)->GetGameObject()->GetName();
        ::testing::AssertionResult pressed = ui.Press(map->GetGameObject(), path);
        Step();
        return pressed;
    }
    static std::string IconOf(MapItem* item) { return SpriteName(item->mMapIcon); }
    // The content moves against the seats, so a seat is in the middle when this equals minus its
    // SeatX.
    static float ContentX(ChapterMapDialog* map) {
        return map->mCurContentRect->GetTransform().localPosition.x;
    }
    static float SeatX(ChapterMapDialog* map, int seat) {
        return map->mMapPointRoot->GetChild(static_cast<size_t>(seat))->GetTransform().localPosition.x;
    }
};

// Level 2 is the middle one of paragraph 1, which gives one passed, one current and one locked
// point on page 0. Opening makes the points of the current page and leaves those of its neighbour
// for a later drag.
TEST_F(ChapterMapDialogTest, OpeningShowsTheRoutePanelOnTheCurrentParagraphWithOnlyItsPointsMade) {
    ChapterMapDialog* map = OpenMap(2);
    ChapterMsgDialog* panel = Panel(map);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(panel->GetGameObject()));
    EXPECT_EQ(TextOf(panel->mTitleTxt), "青草坡");
    EXPECT_EQ(SpriteName(panel->mPeiTuImg), "img_guanqia_peitu1");
    ASSERT_EQ(panel->mRoadCtrs.size(), 10u);
    EXPECT_FLOAT_EQ(ContainerX(panel), 0);
    const std::vector<Point*> points = PointsOfPage(panel, 0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(PointsOfPage(panel, 1).empty());
    // Level 1 passed, 2 current (numbered), 3 locked.
    const char* icons[] = {"img_guanqia_guanqiadian", "img_guanqia_guanqiadian", "img_guanqia_guanqiadian2"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SpriteName(points[i]->mPointIconImg), icons[i]);
        EXPECT_EQ(ShownOf(points[i]->mPointTxt), i == 1);
    }
    EXPECT_EQ(TextOf(points[1]->mPointTxt), "2");
    const std::string prompt = StaticDataInterface::Chapter.GetChapter(2)->UnlockPrompt;
    EXPECT_EQ(TextOf(panel->mUnlockTxt), prompt);
    EXPECT_EQ(Shown(panel->mUnlockTxt->GetGameObject()->GetParent()), !prompt.empty());
}

TEST_F(ChapterMapDialogTest, SwipesTurnOnePageBackSnapsAndClampAtTheEnds) {
    ChapterMapDialog* map = OpenMap(1);
    ChapterMsgDialog* panel = Panel(map);
    ASSERT_TRUE(panel);
    const float width = panel->mPrefabWidth;
    // A width of 0 would put every page at position 0, and the position checks below could then
    // pass without a page having turned.
    ASSERT_GT(width, 0);
    // 49 units: back to where it began, no page and no new points.
    ASSERT_TRUE(Swipe(map, -49));
    EXPECT_FLOAT_EQ(ContainerX(panel), 0);
    EXPECT_EQ(panel->mCurChapterParagraphID, 1);
    // Past the first page: stays on paragraph 1; the drag start made the neighbour's points.
    ASSERT_TRUE(Swipe(map, 200));
    EXPECT_EQ(panel->mCurChapterParagraphID, 1);
    EXPECT_FLOAT_EQ(ContainerX(panel), 0);
    EXPECT_EQ(PointsOfPage(panel, 1).size(), 3u);
    ASSERT_TRUE(Swipe(map, -200));
    EXPECT_EQ(panel->mCurChapterParagraphID, 2);
    EXPECT_FLOAT_EQ(ContainerX(panel), -width);
    EXPECT_EQ(TextOf(panel->mTitleTxt), "小溪边");
    ASSERT_TRUE(Swipe(map, 200));
    EXPECT_EQ(panel->mCurChapterParagraphID, 1);
    EXPECT_FLOAT_EQ(ContainerX(panel), 0);
    // Past the last page.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(Swipe(map, -200));
    // Starting from paragraph 1, nine of the twelve swipes reach paragraph 10 and the last three
    // must leave it there.
    EXPECT_EQ(panel->mCurChapterParagraphID, 10);
    EXPECT_FLOAT_EQ(ContainerX(panel), -9 * width);
}

// Level 10 is the first of paragraph 4, since (10 - 1) / 3 is 3 with no remainder, so its point is
// points[0] on page 3.
TEST_F(ChapterMapDialogTest, ABossLevelShowsOnlyItsPictureAndTheStartOpensTheBattleOnce) {
    bool called = false;
    ChapterMapDialog* map = OpenMap(10, {{"callBack", std::function<void()>([&called] { called = true; })}});
    ChapterMsgDialog* panel = Panel(map);
    ASSERT_TRUE(panel);
    const std::vector<Point*> points = PointsOfPage(panel, 3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(ShownOf(points[0]->mBossIconImg));
    EXPECT_FALSE(ShownOf(points[0]->mPointIconImg));
    EXPECT_EQ(SpriteName(points[0]->mBossIconImg), "img_guanqia_boss1");
    EXPECT_FALSE(ShownOf(points[1]->mBossIconImg));
    EXPECT_EQ(SpriteName(points[1]->mRewardImg), "icon_gold");
    ASSERT_TRUE(ui.Press(map->GetGameObject(), "StartChapter"));
    EXPECT_TRUE(called);
    EXPECT_EQ(std::count(mScenes.begin(), mScenes.end(), Constant::BattleScene), 1);
    // A second press while the map closes starts nothing more.
    if (IsOpen(Constant::ChapterMapDialog)) ui.Press(map->GetGameObject(), "StartChapter");
    // Holds on both paths: the press is skipped if the map has already gone, and otherwise it must
    // not add a second scene.
    EXPECT_EQ(std::count(mScenes.begin(), mScenes.end(), Constant::BattleScene), 1);
    Step(60);
    EXPECT_FALSE(IsOpen(Constant::ChapterMapDialog));
}

// One past the last level stands for a player who has passed them all, so there is no level left
// to start.
TEST_F(ChapterMapDialogTest, AfterTheLastLevelTheStartTipsAndOpensNothing) {
    const int last = StaticDataInterface::Chapter.GetLastChapter(0)->LevelId;
    ChapterMapDialog* map = OpenMap(last + 1);
    ASSERT_TRUE(Panel(map));
    ASSERT_TRUE(ui.Press(map->GetGameObject(), "StartChapter"));
    EXPECT_TRUE(Tipped("已经通关"));
    EXPECT_TRUE(mScenes.empty());
    EXPECT_TRUE(IsOpen(Constant::ChapterMapDialog));
}

// Level 4 is the first of paragraph 2, so seat 1 is current, seat 0 is passed and the later seats
// are locked.
TEST_F(ChapterMapDialogTest, ThePointsShowPassedCurrentAndLockedParagraphsAndTipOnTheOthers) {
    ChapterMapDialog* map = OpenMap(4);
    ASSERT_TRUE(map);
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "Main/ChapterMsg/Panel/Down/Close"));
    EXPECT_FALSE(Shown(Panel(map)->GetGameObject()));
    EXPECT_EQ(IconOf(PointOf(map, 0)), "map_zhangjie_1_2");
    EXPECT_EQ(IconOf(PointOf(map, 1)), "map_zhangjie_2_2");
    EXPECT_EQ(IconOf(PointOf(map, 2)), "map_zhangjie_3_1");
    EXPECT_EQ(IconOf(PointOf(map, 3)), "map_zhangjie_4_2");
    EXPECT_EQ(IconOf(PointOf(map, 4)), "map_zhangjie_5_1");
    // The first close puts the current point in the middle.
    EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 1));
    ASSERT_TRUE(TapPoint(map, 0));
    EXPECT_TRUE(Tipped("不能重复挑战之前的关卡"));
    ASSERT_TRUE(TapPoint(map, 2));
    EXPECT_TRUE(Tipped("请先完成前置关卡"));
    ASSERT_TRUE(TapPoint(map, 1));
    EXPECT_TRUE(Shown(Panel(map)->GetGameObject()));
}

// Reaching level 4 means that level 3, the last of paragraph 1, was just passed, so the marker
// goes from seat 0 to seat 1. Seat 1 has its locked icon at the start and the unlocked one after
// the walk.
TEST_F(ChapterMapDialogTest, PassLevelWalksTheMarkerToTheNewPointWithinAPage) {
    ChapterMapDialog* map = OpenMap(4, {{"PassLevel", true}});
    ASSERT_TRUE(map);
    EXPECT_FALSE(Shown(Panel(map)->GetGameObject()));
    EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 0));
    EXPECT_TRUE(Shown(map->mGuoGuanZhanJiangObj.Get()));
    EXPECT_EQ(IconOf(PointOf(map, 1)), "map_zhangjie_2_1");
    Advance(2.0f);
    // Still shown after 2 seconds and gone after 3, which bounds the length of the walk from both
    // sides.
    EXPECT_TRUE(Shown(map->mGuoGuanZhanJiangObj.Get()));
    Advance(1.0f);
    EXPECT_FALSE(Shown(map->mGuoGuanZhanJiangObj.Get()));
    EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 1));
    EXPECT_EQ(IconOf(PointOf(map, 1)), "map_zhangjie_2_2");
    EXPECT_TRUE(Shown(map->mRoleObj.Get()));
}

// Level 16 starts paragraph 6, which sits on seat 0 of its page, so there is no earlier seat on
// that page to walk from and the view must stay where it is.
TEST_F(ChapterMapDialogTest, PassLevelOnTheFirstParagraphOfAPageOnlyBobsTheMarker) {
    ChapterMapDialog* map = OpenMap(16, {{"PassLevel", true}});
    ASSERT_TRUE(map);
    EXPECT_FALSE(Shown(map->mGuoGuanZhanJiangObj.Get()));
    EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 0));
    EXPECT_EQ(IconOf(PointOf(map, 0)), "map_zhangjie_6_2");
    Advance(3.0f);
    EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 0));
    EXPECT_TRUE(Shown(map->mRoleObj.Get()));
}

// At level 2 neither the IsLand parameter nor a tap on the tab may leave the main map; at level 12
// the gate is open.
TEST_F(ChapterMapDialogTest, TheLandTabNeedsItsGateAndClearsTheRedDots) {
    ChapterMapDialog* locked = OpenMap(2, {{"IsLand", true}});
    ASSERT_TRUE(locked);
    EXPECT_TRUE(Shown(locked->mMainChapterAllObj.Get()));
    EXPECT_FALSE(Shown(Panel(locked)->GetGameObject()));
    EXPECT_TRUE(Shown(locked->mOccupyLandLockFlag.Get()));
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "Tabs/Land"));
    EXPECT_TRUE(Shown(locked->mMainChapterAllObj.Get()));
    DialogManager::Instance()->DestroyAllDialog();
    Step(60);
    // Gives the list an entry, as the later check for an empty list would prove nothing otherwise.
    Model().mRedLandIDs = {10001};
    ChapterMapDialog* map = OpenMap(12);
    ASSERT_TRUE(map);
    EXPECT_FALSE(Shown(map->mOccupyLandLockFlag.Get()));
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "Tabs/Land"));
    EXPECT_TRUE(Shown(map->mLandChapterObj.Get()));
    EXPECT_FALSE(Shown(map->mMainChapterAllObj.Get()));
    EXPECT_TRUE(Model().mRedLandIDs.empty());
    EXPECT_EQ(SpriteName(map->mToLandImg), "img_tab_land1");
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "Tabs/ZhuXian"));
    EXPECT_TRUE(Shown(Panel(map)->GetGameObject()));
}

// Counts the calls instead of setting a flag, so a callback that runs twice also fails.
TEST_F(ChapterMapDialogTest, TheCloseButtonRunsTheCallBack) {
    int calls = 0;
    ASSERT_TRUE(OpenMap(3, {{"callBack", std::function<void()>([&calls] { ++calls; })}}));
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "CloseBtn"));
    EXPECT_EQ(calls, 1);
    Step(60);
    EXPECT_FALSE(IsOpen(Constant::ChapterMapDialog));
}

}  // namespace
