/*
 * Operates the line-up panel on top of a demonstration battle and compares three views of the same
 * line-up: the cells of the list, the positions saved in the user model and the units standing on
 * the field. Tests prepare the collection first, then open the panel, press its buttons by name or
 * click a cell, and step a few frames so that the list and the field catch up. Most begin with
 * "CallBackAll" or "OneClickBattle" to reach a known line-up. Cells are reused by the scrolling
 * list, so they are looked up by data index whenever they are needed.
 */
#include "screens/campaign/ChapterMantisDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/campaign/CampaignScreensRegistration.h"
#include "screens/campaign/ChapterHeroMantisItem.h"
#include "screens/campaign/ChapterMantisItem.h"
#include "screens/campaign/HeroMantisScrollView.h"
#include "screens/campaign/NormalMantisScrollView.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

// The line-up panel over the demonstration's chapter battle, waiting for "Fight".
class ChapterMantisDialogTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        CampaignScreensRegistration::Register();
        // The battle must exist before the panel opens, because placing a mantis needs its field.
        // The callback lets the set-up run engine frames of this fixture.
        ASSERT_NE(testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, 7, [this] { Step(1); }), nullptr);
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        // Dialog requests are swallowed, so nothing opens over the panel under test. Tips are
        // collected instead of shown.
        GameUi::Current().createDialog = [](const std::string&, auto, auto) {};
    }
    void TearDown() override {
        // The tip hook captures the fixture, so both hooks are cleared before the engine is torn
        // down.
        GameUi::Current().addTip = nullptr;
        GameUi::Current().createDialog = nullptr;
        EngineTest::TearDown();
    }
    // Builds the panel straight from its template, without the dialog manager. Mantises and table
    // changes a test needs have to be in place before this call, since the panel fills its list
    // from them on opening.
    void Open() {
        engine::GameObject* root = engine::Template::Instantiate(Constant::ChapterMantisDialog, nullptr).root;
        ASSERT_NE(root, nullptr);
        mDialog = root->GetComponent<ChapterMantisDialog>();
        ASSERT_NE(mDialog, nullptr);
        // Gives the new components frames in which to start and bind their cells before the views
        // are read.
        Step(2);
        mNormal = mDialog->mNormalMantisScrollView.Get();
        ASSERT_NE(mNormal, nullptr);
    }
    // The bound cell showing that data index.
    ChapterMantisItem* Cell(int dataIndex) const {
        // Only active cells with the wanted index count, because a reused or hidden cell can still
        // carry an old one. An index scrolled out of the bound range gives null.
        for (const auto& object : mNormal->mGoodItemWeight) {
            ChapterMantisItem* cell = object ? object->GetComponent<ChapterMantisItem>() : nullptr;
            if (cell && cell->mDataIndex == dataIndex && object->IsActiveInHierarchy()) return cell;
        }
        return nullptr;
    }
    static bool OnWar(int64_t uid) {
        const auto& lineUp = UserModel::Instance().mBattleMantisPostions;
        return std::any_of(lineUp.begin(), lineUp.end(), [uid](const auto& e) { return e.uid == uid; });
    }
    // Counts what stands on the field, which can differ from the saved line-up: a recalled unit
    // may stay in the list as an inactive one.
    static int ActivePlayers() {
        int n = 0;
        for (BattleUnitObjectData* unit :
             BattleManager::Instance().GetAppointCampUnitList(BattleObjectCampType::PLAYER))
            n += unit->mIsActive;
        return n;
    }
    // A new normal mantis of that species, answered by its uid (0 when none was added).
    static int64_t AddMantis(const std::string& species) {
        auto& mantises = UserModel::Instance().mMyMantisInfos;
        // Growth of the collection is the sign that the mantis was added. Taking the last entry as
        // the new one relies on the container appending.
        const size_t before = mantises.size();
        ApiHelper::AddMyMantisByReward(species, MantisPlace::Breed);
        return mantises.size() == before ? 0 : mantises.back().first;
    }
    bool Tipped(const std::string& tip) const {
        return std::find(mTips.begin(), mTips.end(), tip) != mTips.end();
    }
    std::string Counter() const { return mNormal->mOnAttackTxt ? mNormal->mOnAttackTxt->text : ""; }

    ChapterMantisDialog* mDialog = nullptr;
    NormalMantisScrollView* mNormal = nullptr;
    std::vector<std::string> mTips;
};

TEST_F(ChapterMantisDialogTest, OpensWithAtLeastFifteenCellsStrongestFirstAndTheCounter) {
    Open();
    const int count = static_cast<int>(UserModel::Instance().mMyMantisInfos.size());
    // A small collection is padded: with 4 mantises there would still be 15 cells, and those from
    // index 4 on would be empty.
    EXPECT_EQ(mNormal->GetAllDataCount(), std::max(count, 15));
    ASSERT_NE(Cell(0), nullptr);
    ASSERT_NE(Cell(14), nullptr);
    EXPECT_EQ(Cell(14)->mCurMantisInfo, nullptr) << "cells past the collection are empty";
    // Neighbours are compared in list order. Equal powers are allowed, so the order among equals
    // is left open.
    for (size_t i = 1; i < mNormal->mMantisInfos.size(); ++i)
        EXPECT_GE(mNormal->mMantisPowerDic[mNormal->mMantisInfos[i - 1]],
                  mNormal->mMantisPowerDic[mNormal->mMantisInfos[i]]);
    EXPECT_EQ(Counter(), std::to_string(mNormal->GetOnWarNormalCount()) + "/" +
                             std::to_string(GameFunction::GetNormalBattleSelfOnWarNumber()));
}

TEST_F(ChapterMantisDialogTest, CallBackAllEmptiesTheLineUpAndACellClickPlacesAndRemovesItsMantis) {
    Open();
    mDialog->ButtonClick("CallBackAll");
    Step(2);
    EXPECT_TRUE(UserModel::Instance().mBattleMantisPostions.empty());
    EXPECT_EQ(ActivePlayers(), 0);
    // Only the count and the slash are compared, which keeps the check independent of the cap that
    // follows.
    EXPECT_EQ(Counter().substr(0, 2), "0/");

    ChapterMantisItem* cell = Cell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->mCurMantisInfo, nullptr);
    const int64_t uid = cell->mCurMantisInfo->uid;
    // Asked before the click, because placing the mantis occupies this very cell. A negative
    // column would mean that no cell is free.
    const auto [freeX, freeY] = BattleManager::Instance().GetFreeFormationPos();
    ASSERT_GE(freeX, 0);
    cell->ButtonClick("");
    Step(2);
    ASSERT_TRUE(OnWar(uid));
    // The line-up was emptied above, so the first entry has to be the mantis just placed.
    EXPECT_EQ(UserModel::Instance().mBattleMantisPostions.front().px, freeX);
    EXPECT_EQ(UserModel::Instance().mBattleMantisPostions.front().py, freeY);
    EXPECT_NE(BattleManager::Instance().GetPlayerDataByUid(uid), nullptr);
    EXPECT_EQ(Counter().substr(0, 2), "1/");

    // The cell is looked up again, since the refresh after the placement may have bound index 0 to
    // another object. The second click on a placed mantis takes it off.
    Cell(0)->ButtonClick("");
    Step(2);
    EXPECT_FALSE(OnWar(uid));
    BattleUnitObjectData* unit = BattleManager::Instance().GetPlayerDataByUid(uid);
    // A removed unit may be gone or merely inactive, and both are accepted.
    EXPECT_TRUE(!unit || !unit->mIsActive);
}

TEST_F(ChapterMantisDialogTest, SameNameMantisIsMaskedAndOneClickTakesOnlyTheStrongerAndTipsTheBest) {
    const Static_MantisType_t& first = StaticDataInterface::MantisType.mDatas.begin()->second;
    // Two more of one species guarantee at least two mantises with the same name, of which only
    // one may be fielded.
    AddMantis(first.Id);
    AddMantis(first.Id);
    Open();
    mDialog->ButtonClick("CallBackAll");
    Step(2);
    mDialog->ButtonClick("OneClickBattle");
    Step(2);
    EXPECT_TRUE(Tipped("已上阵最强阵容"));
    int sameName = 0;
    for (const auto& entry : UserModel::Instance().mBattleMantisPostions) {
        const auto found = UserModel::Instance().mMyMantisInfos.find(entry.uid);
        // Entries that are not in the normal collection, such as heroes, are passed over, so only
        // normal mantises are counted by name.
        if (found == UserModel::Instance().mMyMantisInfos.end()) continue;
        const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(found->second.ID);
        sameName += type && type->Name == first.Name;
    }
    EXPECT_EQ(sameName, 1);
    EXPECT_LE(mNormal->GetOnWarNormalCount(), GameFunction::GetNormalBattleSelfOnWarNumber());
    // The saved line-up and the field must agree after the one-click placement, heroes included.
    EXPECT_EQ(ActivePlayers(), static_cast<int>(UserModel::Instance().mBattleMantisPostions.size()));

    for (size_t i = 0; i < mNormal->mMantisInfos.size(); ++i) {
        ChapterMantisItem* cell = Cell(static_cast<int>(i));
        // Looks for a visible cell masked for its name. The first one is clicked and ends the
        // test, and reaching the end of the loop means no cell was masked.
        if (!cell || !cell->mIsSampleName) continue;
        cell->ButtonClick("");
        EXPECT_TRUE(Tipped("同名螳螂只能上阵一个"));
        EXPECT_FALSE(OnWar(cell->mCurMantisInfo->uid));
        return;
    }
    ADD_FAILURE() << "the weaker of the two is masked";
}

TEST_F(ChapterMantisDialogTest, OneClickKeepsPlacedStrongestOnTheirCells) {
    Open();
    mDialog->ButtonClick("OneClickBattle");
    Step(2);
    // A copy, because the second press may rewrite the stored line-up. A reference would compare
    // the new line-up with itself.
    const std::vector<MantisWarPositionInfo> before = UserModel::Instance().mBattleMantisPostions;
    mDialog->ButtonClick("OneClickBattle");
    Step(2);
    const auto& after = UserModel::Instance().mBattleMantisPostions;
    ASSERT_EQ(after.size(), before.size());
    // Entries are matched by uid, so their order may change but not their cells. Fielding the same
    // mantises again must not move them.
    for (const auto& entry : before) {
        const auto kept =
            std::find_if(after.begin(), after.end(), [&entry](const auto& e) { return e.uid == entry.uid; });
        ASSERT_NE(kept, after.end());
        EXPECT_EQ(kept->px, entry.px);
        EXPECT_EQ(kept->py, entry.py);
    }
}

TEST_F(ChapterMantisDialogTest, AtTheCapAClickTipsAndChangesNothing) {
    // One of every species provides enough different names to reach the cap, which duplicates
    // alone could not do.
    for (const auto& [id, type] : StaticDataInterface::MantisType.mDatas) AddMantis(id);
    Open();
    mDialog->ButtonClick("OneClickBattle");
    Step(2);
    ASSERT_EQ(mNormal->GetOnWarNormalCount(), GameFunction::GetNormalBattleSelfOnWarNumber());
    const size_t placed = UserModel::Instance().mBattleMantisPostions.size();
    for (size_t i = 0; i < mNormal->mMantisInfos.size(); ++i) {
        ChapterMantisItem* cell = Cell(static_cast<int>(i));
        // The click must be refused for the cap alone. Placed, same-name and barred cells are
        // passed over, as they answer a click in another way.
        if (!cell || !cell->mCurMantisInfo || OnWar(cell->mCurMantisInfo->uid) || cell->mIsSampleName ||
            cell->mIsRestriction)
            continue;
        cell->ButtonClick("");
        EXPECT_TRUE(Tipped("达到最大上阵数量"));
        EXPECT_EQ(UserModel::Instance().mBattleMantisPostions.size(), placed);
        return;
    }
    GTEST_SKIP() << "every other mantis shares a name with a placed one";
}

// A cap above the field's cells: the strongest line-up fills every open cell and stops, and a
// further click finds no free cell and is refused like the cap, saving and spawning nothing.
TEST_F(ChapterMantisDialogTest, ACapAboveTheFreeCellsFillsTheFieldAndThenRefusesWithTheCapTip) {
    for (const auto& [id, type] : StaticDataInterface::MantisType.mDatas) AddMantis(id);
    auto& rows = StaticDataInterface::Chapter.mDatas;
    const auto row = rows.find(UserModel::Instance().mChapterID);
    ASSERT_NE(row, rows.end());
    // Raised before Open so that the panel works with the new cap from the start. With 100
    // allowed, the cells of the field run out first.
    row->second.BattleMantisNum = 100;
    Open();
    mDialog->ButtonClick("OneClickBattle");
    Step(2);
    // The pair (-1, -1) is the search's answer when no cell is free.
    EXPECT_EQ(BattleManager::Instance().GetFreeFormationPos(), std::make_pair(-1, -1)) << "the field is full";
    const size_t placed = UserModel::Instance().mBattleMantisPostions.size();
    // The count is still below the cap, which proves that the refusal further down comes from the
    // full field.
    ASSERT_LT(mNormal->GetOnWarNormalCount(), mNormal->mMaxOnWarNumber);
    const int fielded = ActivePlayers();
    for (size_t i = 0; i < mNormal->mMantisInfos.size(); ++i) {
        ChapterMantisItem* cell = Cell(static_cast<int>(i));
        if (!cell || !cell->mCurMantisInfo || OnWar(cell->mCurMantisInfo->uid) || cell->mIsSampleName ||
            cell->mIsRestriction)
            continue;
        // Clears tips left by the one-click placement, so the one found afterwards belongs to this
        // click.
        mTips.clear();
        cell->ButtonClick("");
        Step(2);
        EXPECT_TRUE(Tipped("达到最大上阵数量"));
        EXPECT_EQ(UserModel::Instance().mBattleMantisPostions.size(), placed);
        EXPECT_EQ(ActivePlayers(), fielded);
        // A refused placement must not leave a unit behind, not even an inactive one.
        EXPECT_EQ(BattleManager::Instance().GetPlayerDataByUid(cell->mCurMantisInfo->uid), nullptr);
        return;
    }
    GTEST_SKIP() << "every unplaced mantis shares a name with a placed one";
}

// A cell bound far down a long list, after scrolling there, places its own mantis.
TEST_F(ChapterMantisDialogTest, AClickFarDownALongListPlacesThatCellsMantis) {
    // All 40 share one name. That does no harm here, because a name only blocks others while one
    // of its mantises is placed and the line-up is emptied before the click.
    for (int i = 0; i < 40; ++i) AddMantis(StaticDataInterface::MantisType.mDatas.begin()->second.Id);
    Open();
    mDialog->ButtonClick("CallBackAll");
    Step(2);
    ReuseScrollRectCtrl* list = mNormal->mScrollCtrl.Get();
    ASSERT_TRUE(list && list->scrollRect);
    // Position 0 is the bottom of the list. The steps that follow let it bind its reused cells to
    // the last indexes.
    list->scrollRect->SetVerticalNormalizedPosition(0);
    Step(5);
    const int last = static_cast<int>(mNormal->mMantisInfos.size()) - 1;
    ChapterMantisItem* cell = Cell(last);
    ASSERT_NE(cell, nullptr) << "the last cell is bound at the end of the list";
    ASSERT_NE(cell->mCurMantisInfo, nullptr);
    // The bound cell must show the mantis that the data holds at this index. A cell still carrying
    // its earlier content would place the wrong one.
    EXPECT_EQ(cell->mCurMantisInfo->uid, mNormal->mMantisInfos[static_cast<size_t>(last)]);
    const auto [freeX, freeY] = BattleManager::Instance().GetFreeFormationPos();
    cell->ButtonClick("");
    Step(2);
    ASSERT_EQ(UserModel::Instance().mBattleMantisPostions.size(), 1u);
    const MantisWarPositionInfo& entry = UserModel::Instance().mBattleMantisPostions.front();
    EXPECT_EQ(entry.uid, mNormal->mMantisInfos[static_cast<size_t>(last)]);
    EXPECT_EQ(entry.px, freeX);
    EXPECT_EQ(entry.py, freeY);
    EXPECT_NE(BattleManager::Instance().GetPlayerDataByUid(entry.uid), nullptr);
}

// With no chapter battle scene alive the free-cell search finds nothing: a placement is refused
// like a full field, while removals still change the saved line-up.
TEST_F(ChapterMantisDialogTest, WithoutABattleSceneAPlacementIsRefusedAndRemovalsStillSave) {
    Open();
    mDialog->ButtonClick("CallBackAll");
    Step(2);
    // One mantis is placed while the scene still exists, so there is something to remove once it
    // is gone.
    Cell(0)->ButtonClick("");
    ASSERT_EQ(UserModel::Instance().mBattleMantisPostions.size(), 1u);
    // Empties the scene handle. The battle manager and its units stay, but there is no field to
    // search or change.
    BattleManager::Instance().mScene = {};
    Cell(0)->ButtonClick("");
    EXPECT_TRUE(UserModel::Instance().mBattleMantisPostions.empty()) << "the removal is saved";
    const BattleUnitObjectData* unit =
        BattleManager::Instance().GetPlayerDataByUid(Cell(0)->mCurMantisInfo->uid);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->mIsActive) << "the field is left alone without a chapter battle scene";
    // Taking a mantis off needs no free cell, so the removal goes through without a tip. The next
    // click is a placement again and is refused.
    EXPECT_FALSE(Tipped("达到最大上阵数量"));
    Cell(0)->ButtonClick("");
    EXPECT_TRUE(Tipped("达到最大上阵数量"));
    EXPECT_TRUE(UserModel::Instance().mBattleMantisPostions.empty());
}

TEST_F(ChapterMantisDialogTest, CloseSlidesThePartsBackAndIgnoresLaterPresses) {
    Open();
    // Lets the opening slide finish, so that the background is at its end marker before closing
    // begins.
    Advance(1.0f);
    engine::GameObject* bg = mDialog->mBgTranform.Get();
    ASSERT_NE(bg, nullptr);
    const engine::Vector3 shown = mDialog->mBgEndTran->GetWorldPosition();
    EXPECT_NEAR(bg->GetWorldPosition().y, shown.y, 0.5f);
    mDialog->ButtonClick("Close");
    // Pressed after Close and therefore ignored. The demonstration starts with mantises in the
    // line-up, so an obeyed press would show as an empty one.
    mDialog->ButtonClick("CallBackAll");
    EXPECT_FALSE(UserModel::Instance().mBattleMantisPostions.empty())
        << "a closing panel ignores its buttons";
    // The panel may be destroyed within the 30 steps. The handle then reads as empty and the
    // position check is left out instead of touching a dead object.
    const engine::Handle<engine::GameObject> part(bg);
    const engine::Vector3 hidden = mDialog->mBgStartTran->GetWorldPosition();
    Step(30);
    if (part) {
        EXPECT_NEAR(part->GetWorldPosition().y, hidden.y, 0.5f);
    }
}

// A chapter barring careers: unplaced ones of those careers are marked and their clicks only tip.
TEST_F(ChapterMantisDialogTest, BarredCareersMarkUnplacedCellsAndTipWithTheCareerLabel) {
    // Added before Open, so the hero list already contains it when the panel builds its views.
    const int64_t guardHero = UserModel::Instance().AddHeroMantis("H1002");
    Open();
    mDialog->ButtonClick("CallBackAll");
    Step(2);
    // The restriction is set on the view and not in the chapter table, so the refresh is needed to
    // mark the cells. In this test 101 bars the normal mantises whose career is 1.
    mNormal->mRestrictionTypes = {101};
    mNormal->RefreshScrollView();
    ChapterMantisItem* warrior = nullptr;
    for (size_t i = 0; i < mNormal->mMantisInfos.size() && !warrior; ++i) {
        ChapterMantisItem* cell = Cell(static_cast<int>(i));
        if (cell && cell->mCurMantisInfo && cell->mCurMantisInfo->GetRealData().career == 1) warrior = cell;
    }
    ASSERT_NE(warrior, nullptr) << "the demonstration fields a warrior";
    EXPECT_TRUE(warrior->mIsRestriction);
    EXPECT_TRUE(warrior->mJinObj->IsActiveInHierarchy());
    warrior->ButtonClick("");
    EXPECT_TRUE(Tipped("不能上阵近战的螳螂"));
    // The line-up was emptied above and must still be empty, so the click did no more than show
    // the tip.
    EXPECT_TRUE(UserModel::Instance().mBattleMantisPostions.empty());

    // Switches to the heroes, whose view holds its own restriction list. The 101 set for normal
    // mantises has no part in this half.
    mDialog->TabWidgeClickCallBack(1);
    Step(2);
    HeroMantisScrollView* heroes = mDialog->mHeroMantisScrollView.Get();
    ASSERT_NE(heroes, nullptr);
    heroes->mRestrictionTypes = {202};
    heroes->RefreshScrollView();
    ChapterHeroMantisItem* guard = nullptr;
    for (const auto& object : heroes->mGoodItemWeight) {
        ChapterHeroMantisItem* cell = object ? object->GetComponent<ChapterHeroMantisItem>() : nullptr;
        // Found by uid, since other heroes may be in the list as well.
        if (cell && cell->mCurMantisInfo && cell->mCurMantisInfo->uid == guardHero) guard = cell;
    }
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->mDarkObj->IsActiveInHierarchy());
    guard->ButtonClick("");
    EXPECT_TRUE(Tipped("不允许上阵护卫的螳螂"));
    EXPECT_TRUE(UserModel::Instance().mBattleMantisPostions.empty());
}

TEST_F(ChapterMantisDialogTest, TheHeroTabAndCounterShowOnlyOnceHeroesAreUnlocked) {
    Open();
    // The unlock rule itself supplies the expected value, so the test fits a demonstration state
    // with or without heroes. Tab and counter have to follow it together.
    const bool unlocked = GameFunction::IsUnlcokHeroMantis(false);
    EXPECT_EQ(mDialog->mShenTab->IsActiveInHierarchy(), unlocked);
    // The counter is judged by its parent, because the box around the text is what gets hidden.
    EXPECT_EQ(mDialog->mShenOnWarCountTxt->GetGameObject()->GetParent()->IsActiveInHierarchy(), unlocked);
}

}  // namespace
