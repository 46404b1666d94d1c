/*
 * Tests what releasing a unit does in the line-up before a fight, during it and after it. The
 * fixture builds a player and an enemy grid, hands them to BattleManager through a scene host, and
 * records opened dialogs and refresh messages instead of acting on them. Place adds a unit record,
 * its saved position and a drag handler; DropAt then moves the record and releases the handler.
 * The outcome is read from the record's position, the saved list in UserModel and the two
 * recorders. The later tests add a camera with pointer input, or unit views, where the behaviour
 * depends on them.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "FormationGridFixture.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattlePositionControllComponent.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "framework/BaseDialog.h"
#include "framework/Constant.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageManager.h"
#include "model/BattleMantisInfo.h"
#include "model/MantisWarPositionInfo.h"
#include "model/UserModel.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace {

struct DragRefreshCounter : IMessageHandler {
    // Route and payload are ignored, so the count covers whatever this listener is registered for,
    // which here is the one refresh message.
    void MessageCallbackHandler(const std::string& /*route*/, const std::any& /*msg*/) override { ++count; }
    int count = 0;
};

class PositionDragTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleManager& manager = BattleManager::Instance();
        manager.Init();
        engine::GameObject* root = engine::World::Instance().GetActiveScene().CreateObject("Scene");
        mHost = root->AddComponent<GridSceneHost>();
        mHost->mPlayer = MakeFormationGrid("PlayerGrid", true);
        mHost->mEnemy = MakeFormationGrid("EnemyGrid", false);
        // The key "4;3" opens columns 1 to 4 and rows 0 to 2. On the player grid, cell (px, py)
        // stands at x = 2 * px - 5 and y = -3 - 2 * py, so (4, 2) is at (3, -7).
        mHost->mPlayer->InitByBattleGrids("4;3");
        mHost->mEnemy->InitByBattleGrids("4;3");
        manager.mScene = engine::Handle<BattleSceneHost>(mHost);
        // Dialogs are kept as name and parameters and nothing is opened, so a test can look at
        // what was asked for.
        manager.mOutlets.createDialog = [this](const std::string& dialog,
                                               std::shared_ptr<DialogParameters> p) {
            mDialogs.emplace_back(dialog, p);
        };
        // The saved positions live in a shared instance. Entries left in it would show up in the
        // exact list comparisons below.
        UserModel::Instance().mBattleMantisPostions.clear();
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS, &mRefreshes);
    }

    // A placed player unit on its saved cell with its drag handler in formation mode.
    BattlePositionControllComponent* Place(int64_t uid, int px, int py,
                                           BattleObjectCampType camp = BattleObjectCampType::PLAYER) {
        auto unit = std::make_unique<BattleUnitObjectData>();
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = camp;
        unit->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
        unit->mBattleMantisInfo->uid = uid;
        unit->mBattleMantisInfo->name = "螳螂" + std::to_string(uid);
        unit->mBattleMantisInfo->px = px;
        unit->mBattleMantisInfo->py = py;
        // Ownership moves to the manager here and the unique_ptr is empty afterwards, so the rest
        // of the method works through the returned pointer.
        BattleUnitObjectData* added = BattleManager::Instance().AddObject(std::move(unit));
        // Puts the record at the world position of its saved cell, so px and py must be filled in
        // before this call.
        added->ResetFormationWorldPos();
        // The saved entry takes px, py and then uid, while the tuples from Saved start with uid.
        // Mixing up the two orders would still compile.
        UserModel::Instance().mBattleMantisPostions.push_back({px, py, uid});
        auto* drag = engine::World::Instance()
                         .GetActiveScene()
                         .CreateObject("Unit")
                         ->AddComponent<BattlePositionControllComponent>();
        // The handler has no view or hit shape here. The record and the mode flags are all it is
        // given, which is enough for tests that call Release directly.
        drag->mBattleUnitObjectData = added;
        drag->mCanControll = true;
        return drag;
    }

    // Stands in for a drag without any pointer input: the record is moved to where the finger
    // would have left it, and the release then decides from that position.
    static void DropAt(BattlePositionControllComponent* drag, engine::Vector3 pos) {
        drag->mBattleUnitObjectData->SetPosWithOutZ(pos);
        drag->Release();
    }

    // Flattens the entries in list order, so the comparisons check the order of the line-up as
    // well as its contents.
    static std::vector<std::tuple<int64_t, int, int>> Saved() {
        std::vector<std::tuple<int64_t, int, int>> saved;
        for (const MantisWarPositionInfo& e : UserModel::Instance().mBattleMantisPostions)
            saved.emplace_back(e.uid, e.px, e.py);
        return saved;
    }

    static engine::Vector3 Pos(const BattlePositionControllComponent* drag) {
        return drag->mBattleUnitObjectData->Pos();
    }

    GridSceneHost* mHost = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<DialogParameters>>> mDialogs;
    DragRefreshCounter mRefreshes;
};

TEST_F(PositionDragTest, DropOnFreeOpenCellMovesAndSaves) {
    BattlePositionControllComponent* drag = Place(1, 1, 0);
    DropAt(drag, {2.6f, -6.8f, 0});  // near cell (4, 2) at (3, -7)
    EXPECT_FLOAT_EQ(Pos(drag).x, 3);
    EXPECT_FLOAT_EQ(Pos(drag).y, -7);
    EXPECT_EQ(drag->mBattleUnitObjectData->mBattleMantisInfo->px, 4);
    EXPECT_EQ(drag->mBattleUnitObjectData->mBattleMantisInfo->py, 2);
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int64_t, int, int>>{{1, 4, 2}}));
    EXPECT_TRUE(drag->mBattleUnitObjectData->IsActive());
}

TEST_F(PositionDragTest, DropsWithoutAnOpenOwnCellSpringBackAndSaveNothing) {
    // The last drop lies just above y = -13, the edge at which a release removes the unit, so it
    // must still spring back.
    const engine::Vector3 drops[] = {{-5, -3, 0},  // closed cell (0, 0) under "4;3"
                                     {-2, -4, 0},  // between cells
                                     {-3, 3, 0},   // the enemy grid's open cell
                                     {-3, -12.99f, 0}};
    for (const engine::Vector3 drop : drops) {
        BattlePositionControllComponent* drag = Place(2, 1, 1);
        DropAt(drag, drop);
        EXPECT_FLOAT_EQ(Pos(drag).x, -3) << drop.x << "," << drop.y;
        EXPECT_FLOAT_EQ(Pos(drag).y, -5) << drop.x << "," << drop.y;
        EXPECT_EQ(Saved(), (std::vector<std::tuple<int64_t, int, int>>{{2, 1, 1}}));
        EXPECT_TRUE(drag->mBattleUnitObjectData->IsActive());
        // Each round places uid 2 on cell (1, 1) again. Retiring this unit and clearing the list
        // keeps it from being taken as an occupant, or as a second saved entry, in the next round.
        drag->mBattleUnitObjectData->mIsActive = false;
        UserModel::Instance().mBattleMantisPostions.clear();
    }
    // A drop that springs back changes nothing in the line-up, so no refresh is announced in any
    // of the four rounds.
    EXPECT_EQ(mRefreshes.count, 0);
}

TEST_F(PositionDragTest, ReleaseAtTheBottomEdgeOrBelowRemovesFromTheLineUp) {
    // The edge itself counts as outside: -13 removes the unit just as -14 does. Each removal
    // empties the saved list and deactivates the record.
    for (const float y : {-13.0f, -14.0f}) {
        BattlePositionControllComponent* drag = Place(3, 2, 0);
        DropAt(drag, {0, y, 0});
        EXPECT_TRUE(UserModel::Instance().mBattleMantisPostions.empty()) << y;
        EXPECT_FALSE(drag->mBattleUnitObjectData->IsActive()) << y;
    }
    // One message per removal, summed over both rounds.
    EXPECT_EQ(mRefreshes.count, 2);
}

TEST_F(PositionDragTest, TapWithoutMoveSnapsToTheCellAndSavesItAgain) {
    BattlePositionControllComponent* drag = Place(4, 2, 1);
    // The point is about 0.36 from the centre of the unit's own cell. The unit must not be treated
    // as an occupant in its own way, and saving again must not add a second entry.
    DropAt(drag, {-0.8f, -5.3f, 0});  // cell (2, 1) at (-1, -5)
    EXPECT_FLOAT_EQ(Pos(drag).x, -1);
    EXPECT_FLOAT_EQ(Pos(drag).y, -5);
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int64_t, int, int>>{{4, 2, 1}}));
}

TEST_F(PositionDragTest, DropOnAnotherUnitSwapsTheirCells) {
    BattlePositionControllComponent* dragged = Place(5, 1, 0);
    BattlePositionControllComponent* other = Place(6, 3, 2);
    // This is exactly where the other unit stands, cell (3, 2). The dragged unit takes that cell
    // and the other goes to the cell it came from, (1, 0) at (-3, -3).
    DropAt(dragged, {1, -7, 0});
    // Both entries are updated in place: they keep their order in the list and exchange only the
    // cells.
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int64_t, int, int>>{{5, 3, 2}, {6, 1, 0}}));
    EXPECT_FLOAT_EQ(Pos(other).x, -3);
    EXPECT_FLOAT_EQ(Pos(other).y, -3);
    EXPECT_FLOAT_EQ(Pos(dragged).x, 1);
    EXPECT_FLOAT_EQ(Pos(dragged).y, -7);
    // The lookup by cell must follow the swap too, so the unit's own px and py have to change
    // along with the saved list.
    EXPECT_EQ(BattleManager::Instance().GetPlayerDataByFormationPos(1, 0), other->mBattleUnitObjectData);
}

TEST_F(PositionDragTest, GuideWaitEndsOnAnyFormationRelease) {
    BattleManager& manager = BattleManager::Instance();
    BattlePositionControllComponent* drag = Place(7, 1, 0);
    manager.mIsGuideBattleMove = true;
    // The guide flag is cleared even though the drop is refused, so it waits for a release and not
    // for a successful move.
    DropAt(drag, {-2, -4, 0});  // springs back
    EXPECT_FALSE(manager.mIsGuideBattleMove);

    manager.mIsGuideBattleMove = true;
    // With control off, the release is not a formation release and must leave the flag set.
    drag->mCanControll = false;
    drag->Release();
    EXPECT_TRUE(manager.mIsGuideBattleMove);
}

TEST_F(PositionDragTest, FightModeTapOpensThePanelAndEndedModeDoesNothing) {
    BattlePositionControllComponent* drag = Place(8, 1, 0);
    // The two flags choose the mode. Control on means formation, control off with fighting on
    // means a tap opens the panel, and both off means a release does nothing.
    drag->mCanControll = false;
    drag->mIsFighting = true;
    // At y = -14 a formation release would remove the unit. Using that position here shows that
    // the fight mode does not go through the removal.
    DropAt(drag, {0, -14, 0});
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0].first, Constant::BattleMantisMsgDialog);
    // The cast must name exactly the stored type, a shared pointer to BattleMantisInfo. Another
    // type or a missing key would throw instead of failing an expectation.
    const auto info =
        std::any_cast<std::shared_ptr<BattleMantisInfo>>(mDialogs[0].second->at("BattleMantisInfo"));
    EXPECT_EQ(info->uid, 8);
    EXPECT_TRUE(LogContains("显示战斗信息：螳螂8"));
    EXPECT_TRUE(drag->mBattleUnitObjectData->IsActive());

    drag->mIsFighting = false;
    DropAt(drag, {0, -14, 0});
    // Still one dialog, the one from the fight mode above, so this release opened none.
    EXPECT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int64_t, int, int>>{{8, 1, 0}}));
    EXPECT_TRUE(drag->mBattleUnitObjectData->IsActive());
}

TEST_F(PositionDragTest, ManagerFormationQueriesUseTheUnitsOwnCampGrid) {
    BattleManager& manager = BattleManager::Instance();
    BattlePositionControllComponent* enemy = Place(9, 2, 1, BattleObjectCampType::ENEMY);
    const engine::Vector3 base = manager.GetFormationBasePos(*enemy->mBattleUnitObjectData);
    EXPECT_FLOAT_EQ(base.x, 2);
    EXPECT_FLOAT_EQ(base.y, 1);
    // (-1, -5) is the world position of cell (2, 1) on the player grid. The enemy unit is matched
    // against its own grid, which has no cell there, so the answer is (-1, -1).
    enemy->mBattleUnitObjectData->SetPosWithOutZ({-1, -5, 0});
    const engine::Vector3 none = manager.GetFormationPos(*enemy->mBattleUnitObjectData);
    EXPECT_FLOAT_EQ(none.x, -1);
    EXPECT_FLOAT_EQ(none.y, -1);
    // The enemy's saved cell is (2, 1) as well, but this query covers player units and must not
    // return it.
    EXPECT_EQ(manager.GetPlayerDataByFormationPos(2, 1), nullptr);
}

// The finger's road: a battle camera at the formation view, the handler on the object with the hit
// shape; press on the unit, drag to another cell, release.
TEST_F(PositionDragTest, RealPointerDragMovesTheUnitThroughTheCamera) {
    engine::GameObject* cameraObject = engine::World::Instance().GetActiveScene().CreateObject("Camera");
    cameraObject->GetTransform().localPosition = {0, -5, -135};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 12;

    BattlePositionControllComponent* drag = Place(10, 1, 0);
    engine::GameObject* view = drag->GetGameObject();
    // The pointer hits the view's shape, not the record, so the view has to stand where the unit
    // is. Nothing else in this setup has placed it there.
    view->GetTransform().localPosition = drag->mBattleUnitObjectData->Pos();
    view->AddComponent<engine::CircleCollider2D>()->radius = 0.8f;

    testing_support::UiDriver ui([this] { Step(); });
    // World points are turned into canvas points for the driver, and the handler has to turn them
    // back through the camera. The release at (3.2, -7.1) is about 0.22 from cell (4, 2), near
    // enough to snap to it.
    ui.Drag(camera->WorldToCanvas({-3, -3, 0}), camera->WorldToCanvas({3.2f, -7.1f, 0}));
    EXPECT_FLOAT_EQ(Pos(drag).x, 3);
    EXPECT_FLOAT_EQ(Pos(drag).y, -7);
    EXPECT_EQ(Saved(), (std::vector<std::tuple<int64_t, int, int>>{{10, 4, 2}}));
    EXPECT_TRUE(LogContains("BattlePositionControllComponent pos = "));
}

// A view for a placed unit: its config holds the drag handler and a career icon.
struct DragTestView {
    BattleBaseObjectUnit* view = nullptr;
    engine::Image* icon = nullptr;
};

// Connects view and record in both directions: the view points to the record, and the record is
// told of the view once the host has taken ownership of it. Switches that start from a record can
// then reach the handler and the icon through the view's config.
DragTestView GiveView(GridSceneHost& host, BattlePositionControllComponent* drag) {
    engine::GameObject* object = drag->GetGameObject();
    auto* config = object->AddComponent<BattleUnitConfig>();
    config->mBattlePositionControllComponent = engine::Handle<engine::Component>(drag);
    auto* canvas = object->CreateChild("Canvas")->AddComponent<UnitCanvasComponent>();
    auto* icon = canvas->GetGameObject()->CreateChild("Type")->AddComponent<engine::Image>();
    canvas->mImageType = icon;
    config->mUnitCanvasComponent = canvas;
    auto view = std::make_unique<BattleBaseObjectUnit>();
    view->mBaseObjectData = drag->mBattleUnitObjectData;
    view->mObj = object;
    view->mBattleUnitConfig = config;
    BattleBaseObjectUnit* added = host.AddBattleUnit(std::move(view));
    drag->mBattleUnitObjectData->SetBattleBaseObjectUnit(added);
    return {added, icon};
}

// Four units cover the cases: a player unit with a view, a retired one with a view, one without a
// view, and an enemy. The control switch reaches player units, active or not, while the icon
// switch reaches active units of both camps.
TEST_F(PositionDragTest, ControlAndCareerIconSwitchesSkipUnitsWithoutAView) {
    BattleManager& manager = BattleManager::Instance();
    BattlePositionControllComponent* withView = Place(11, 1, 0);
    BattlePositionControllComponent* retired = Place(12, 2, 0);
    BattlePositionControllComponent* noView = Place(13, 3, 0);
    BattlePositionControllComponent* enemy = Place(14, 1, 0, BattleObjectCampType::ENEMY);
    const DragTestView shown = GiveView(*mHost, withView);
    const DragTestView gone = GiveView(*mHost, retired);
    const DragTestView enemyView = GiveView(*mHost, enemy);
    retired->mBattleUnitObjectData->mIsActive = false;
    // Starts switched off so that turning player control on below would show if it reached the
    // enemy as well.
    enemy->mCanControll = false;

    manager.SetAllPlayerControll(false);
    EXPECT_FALSE(withView->mCanControll);
    EXPECT_FALSE(retired->mCanControll);  // inactive records are switched too
    // The handler is reached through the view, so a unit without one keeps the value Place gave
    // it.
    EXPECT_TRUE(noView->mCanControll);
    manager.SetAllPlayerControll(true);
    EXPECT_TRUE(withView->mCanControll);
    EXPECT_FALSE(enemy->mCanControll);

    manager.SetAllUnitTypePaint(false);
    EXPECT_FALSE(shown.icon->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(enemyView.icon->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(gone.icon->GetGameObject()->IsActiveSelf());  // inactive: left alone

    // A view whose object went is skipped.
    engine::World::Instance().Destroy(withView->GetGameObject());
    // Both calls must get past the record whose view object is gone. The enemy icon turning on
    // again shows that the loop carries on with the other units.
    manager.SetAllUnitTypePaint(true);
    manager.SetAllPlayerControll(false);
    EXPECT_TRUE(enemyView.icon->GetGameObject()->IsActiveSelf());
}

}  // namespace
