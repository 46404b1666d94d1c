/*
 * Drags and taps units with pointer events on the shipped battle scene and checks where they end
 * up. The fixture sets up the demonstration battle, presses "Formation" and waits for the camera
 * to reach the formation view. Each test then presses on a unit's body, releases somewhere, and
 * compares three things: the cell in the unit's record, the cell in the user's saved line-up and
 * the unit's position. The last test starts the fight, where a tap concerns the unit panel instead
 * of the formation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattlePositionControllComponent.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/ui/Camera.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageManager.h"
#include "model/BattleMantisInfo.h"
#include "model/MantisWarPositionInfo.h"
#include "model/UserModel.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace {

using Cell = std::pair<int, int>;

// Formation drags with real pointer events on the shipped scene template: its two grids of real
// cells, the units' own hit shapes and the battle camera at the formation view.
class ShippedFormationDragTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, 7, [this] { Step(1); }), nullptr);
        mScene = BattleScene::Instance();
        ASSERT_NE(mScene, nullptr);
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, &mRefreshes);
        // "Formation" moves the camera to the formation view; its line-up panel is not opened here.
        BattleManager& manager = BattleManager::Instance();
        // The real outlet is copied into the lambda before the lambda replaces it; looking it up
        // at call time would make the function call itself without end. Dialogs other than the
        // line-up panel still open, which the fight test depends on.
        manager.mOutlets.createDialog = [real = manager.mOutlets.createDialog](const std::string& dialog,
                                                                               auto parameters) {
            if (dialog != Constant::ChapterMantisDialog) real(dialog, parameters);
        };
        mScene->OnClick("Formation");
        // Gives the camera time to arrive. The driver works with world points, so the tests should
        // begin with the view at rest.
        Step(120);
        ASSERT_GE(Players().size(), 2u) << "the demonstration fields at least two mantises";
    }

    static std::vector<BattleUnitObjectData*> Players() {
        return BattleManager::Instance().GetAppointCampUnitList(BattleObjectCampType::PLAYER);
    }
    static Cell CellOf(const BattleUnitObjectData* unit) {
        return {unit->mBattleMantisInfo->px, unit->mBattleMantisInfo->py};
    }
    // Reads the saved line-up and not the battle's own record, so a move that was never saved
    // shows up as a difference. Empty means that the unit is not in the line-up.
    static std::optional<Cell> SavedCell(const BattleUnitObjectData* unit) {
        for (const MantisWarPositionInfo& e : UserModel::Instance().mBattleMantisPostions)
            if (e.uid == unit->mBattleMantisInfo->uid) return Cell{e.px, e.py};
        return std::nullopt;
    }
    engine::Vector3 CellPos(BattleObjectCampType camp, Cell cell) const {
        return mScene->GetFormationWorldPos(camp, cell.first, cell.second);
    }
    // A cell of the player grid, open or closed as asked and with no unit on it.
    std::optional<Cell> EmptyCell(bool open) const {
        // Goes row by row from y = 0 and takes the first match, so the same line-up gives the same
        // cell each time.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                if (mScene->IsPlayerFormationCellOpen(x, y) == open &&
                    !BattleManager::Instance().GetPlayerDataByFormationPos(x, y))
                    return Cell{x, y};
        return std::nullopt;
    }
    // Presses land on the body's centre, above the feet the unit's point stands for.
    static engine::Vector3 Body(const BattleUnitObjectData* unit) {
        return unit->Pos() + engine::Vector3{0, 0.6f, 0};
    }
    // The press is raised to the body, but the release point is used as given, because a drop is
    // judged by where the unit's feet land.
    void DragTo(const BattleUnitObjectData* unit, engine::Vector3 to) { mUi.DragWorld(Body(unit), to); }

    // Counts the messages that ask an open unit panel to refresh. It listens to that route only,
    // so its count tells a refresh apart from an opening.
    struct PanelRefreshCounter : IMessageHandler {
        void MessageCallbackHandler(const std::string& /*route*/, const std::any& /*msg*/) override {
            ++count;
        }
        int count = 0;
    };

    BattleScene* mScene = nullptr;
    PanelRefreshCounter mRefreshes;
    testing_support::UiDriver mUi{[this] { Step(1); }};
};

TEST_F(ShippedFormationDragTest, TheCameraIsAtTheFormationViewOfAGridOfFourByThreeOrMore) {
    const std::optional<Cell> free = EmptyCell(true);
    ASSERT_TRUE(free);
    int open = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) open += mScene->IsPlayerFormationCellOpen(x, y);
    EXPECT_GE(open, 12);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->GetGameObject()->GetWorldPosition().y, BattleManager::Instance().GetCurMovePos(),
                0.01f);
}

TEST_F(ShippedFormationDragTest, ADragToAFreeOpenCellMovesAndSavesThere) {
    BattleUnitObjectData* unit = Players().front();
    const Cell target = *EmptyCell(true);
    const engine::Vector3 to = CellPos(BattleObjectCampType::PLAYER, target);
    // Released a little off the centre, so the exact position checked below proves that the unit
    // snaps to its cell.
    DragTo(unit, to + engine::Vector3{0.3f, -0.2f, 0});
    EXPECT_EQ(CellOf(unit), target);
    EXPECT_EQ(SavedCell(unit), target);
    EXPECT_FLOAT_EQ(unit->Pos().x, to.x);
    EXPECT_FLOAT_EQ(unit->Pos().y, to.y);
}

// A tap is a release on the unit's own open cell: that cell is saved again (over a record changed
// here).
TEST_F(ShippedFormationDragTest, ATapSavesTheSameCellAgain) {
    BattleUnitObjectData* unit = nullptr;
    // Only a unit on an open cell will do, since a release on a closed one saves nothing.
    for (BattleUnitObjectData* player : Players())
        if (mScene->IsPlayerFormationCellOpen(CellOf(player).first, CellOf(player).second)) unit = player;
    ASSERT_NE(unit, nullptr);
    const Cell before = CellOf(unit);
    // Cell (9, 9) lies outside the grid. If the old cell is found again afterwards, the tap itself
    // must have saved it.
    for (MantisWarPositionInfo& e : UserModel::Instance().mBattleMantisPostions)
        if (e.uid == unit->mBattleMantisInfo->uid) e.px = e.py = 9;
    mUi.TapWorld(Body(unit));
    EXPECT_EQ(CellOf(unit), before);
    EXPECT_EQ(SavedCell(unit), before);
}

TEST_F(ShippedFormationDragTest, DropsOffTheOwnOpenCellsSpringBackAndSaveNothing) {
    BattleUnitObjectData* unit = Players().front();
    const Cell home = CellOf(unit);
    const engine::Vector3 homePos = unit->Pos();
    std::vector<std::pair<const char*, engine::Vector3>> drops = {
        {"between cells", CellPos(BattleObjectCampType::PLAYER, {1, 1}) + engine::Vector3{1, 1, 0}},
        {"an enemy cell", CellPos(BattleObjectCampType::ENEMY, {2, 0})},
    };
    // The shipped grid may have no empty closed cell, so this case is added only when there is
    // one.
    if (const std::optional<Cell> closed = EmptyCell(false))
        drops.emplace_back("a closed cell", CellPos(BattleObjectCampType::PLAYER, *closed));
    // The same unit is dragged each time, so every case also relies on the one before having put
    // it back on its home cell.
    for (const auto& [name, drop] : drops) {
        DragTo(unit, drop);
        EXPECT_EQ(CellOf(unit), home) << name;
        EXPECT_EQ(SavedCell(unit), home) << name;
        EXPECT_FLOAT_EQ(unit->Pos().x, homePos.x) << name;
        EXPECT_FLOAT_EQ(unit->Pos().y, homePos.y) << name;
        // Still in the fight: a failed drop differs from one below the field, which takes the unit
        // out.
        EXPECT_TRUE(unit->IsActive()) << name;
    }
}

TEST_F(ShippedFormationDragTest, ADropOnAnotherUnitSwapsTheirCells) {
    BattleUnitObjectData* dragged = Players()[0];
    BattleUnitObjectData* other = Players()[1];
    const Cell from = CellOf(dragged), to = CellOf(other);
    DragTo(dragged, other->Pos());  // the drop point is the dragged unit's feet
    EXPECT_EQ(CellOf(dragged), to);
    EXPECT_EQ(CellOf(other), from);
    EXPECT_EQ(SavedCell(dragged), to);
    EXPECT_EQ(SavedCell(other), from);
    // The other unit was never touched by the pointer, so its position is checked as well as its
    // cell.
    const engine::Vector3 otherPos = CellPos(BattleObjectCampType::PLAYER, from);
    EXPECT_FLOAT_EQ(other->Pos().x, otherPos.x);
    EXPECT_FLOAT_EQ(other->Pos().y, otherPos.y);
}

TEST_F(ShippedFormationDragTest, ADropBelowTheFieldTakesTheUnitOutOfTheLineUp) {
    BattleUnitObjectData* unit = Players().front();
    // The field ends at y = -13, so -14 is just below it.
    DragTo(unit, {unit->Pos().x, -14, 0});
    // The unit leaves the saved line-up and its record turns inactive, but the record can still be
    // read here.
    EXPECT_FALSE(SavedCell(unit));
    EXPECT_FALSE(unit->IsActive());
}

TEST_F(ShippedFormationDragTest, TheGuideWaitEndsOnARelease) {
    // Set by hand to stand for a guide that waits for the player to move a unit. A plain tap is
    // enough to end the wait, since it is the release that counts.
    BattleManager::Instance().mIsGuideBattleMove = true;
    mUi.TapWorld(Body(Players().front()));
    EXPECT_FALSE(BattleManager::Instance().mIsGuideBattleMove);
}

// Once the fight runs a tap opens the unit panel, and a second one refreshes it through its route.
TEST_F(ShippedFormationDragTest, FightModeTapsOpenThenRefreshThePanelAndEndedModeDoesNothing) {
    mScene->StartFight();
    Step(1);
    ASSERT_EQ(BattleManager::Instance().GetBattleState(), BattleState::COMMON);
    // The rearmost unit: the panel opens above the field's centre, where the front line walks to.
    const std::vector<BattleUnitObjectData*> players = Players();
    // The player's side lies below the centre, so the lowest y is the unit furthest back.
    BattleUnitObjectData* unit = *std::min_element(
        players.begin(), players.end(), [](const auto* a, const auto* b) { return a->Pos().y < b->Pos().y; });
    mUi.TapWorld(Body(unit));
    Step(5);
    ASSERT_TRUE(DialogManager::Instance()->IsDialogExist(Constant::BattleMantisMsgDialog));
    // The first tap opens the panel and sends no refresh, so the one counted after the second tap
    // belongs to that tap alone.
    EXPECT_EQ(mRefreshes.count, 0);
    mUi.TapWorld(Body(unit));
    EXPECT_EQ(mRefreshes.count, 1) << "an open panel is refreshed, not opened again";
    EXPECT_TRUE(unit->IsActive());

    // The end takes every drag handler out of fight mode: a tap does nothing.
    for (BattleUnitObjectData* player : Players())
        if (auto* drag = dynamic_cast<BattlePositionControllComponent*>(
                player->GetBattleBaseObjectUnit()->mBattleUnitConfig->mBattlePositionControllComponent.Get()))
            drag->mIsFighting = false;
    // The count stands at 1 from the tap before, so it would reach 2 if this one still refreshed
    // the panel.
    mUi.TapWorld(Body(unit));
    EXPECT_EQ(mRefreshes.count, 1) << "ended mode does nothing";
}

}  // namespace
