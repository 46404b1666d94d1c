/*
 * Turns drags and releases on a unit's view into line-up changes. OnDrag moves the record and its
 * view but leaves the stored cell alone; Release then decides from the record's position whether
 * to remove the unit, send it back or hand over to MoveTo, which also swaps. Accepted changes go
 * out through ApiHelper straight away. Two flags select the mode: mIsFighting turns a release into
 * an information tap, and mCanControll allows the formation rules.
 */
#include "battle/scenes/BattlePositionControllComponent.h"

#include <any>
#include <memory>

#include "battle/manager/BattleManager.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/ui/Camera.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "guide/GuideManager.h"
#include "model/ApiHelper.h"
#include "model/BattleMantisInfo.h"
#include "model/MantisWarPositionInfo.h"

namespace {

// Pushes the record's position to the view now instead of waiting for a frame step; a record
// without a view is skipped.
void ShowAtOnce(BattleUnitObjectData& unit) {
    if (BattleBaseObjectUnit* view = unit.GetBattleBaseObjectUnit()) view->UpdatePos();
}

// Dereferences the info without a check, so callers must have made sure it exists: Release does so
// for the dragged unit and MoveTo for the one it displaces.
void SavePosition(const BattleUnitObjectData& unit) {
    const BattleMantisInfo& info = *unit.mBattleMantisInfo;
    ApiHelper::ChangeBattleMantisPosition({info.px, info.py, info.uid});
}

}  // namespace

const engine::FieldTable& BattlePositionControllComponent::Fields() {
    using C = BattlePositionControllComponent;
    static const engine::FieldTable table{engine::Field("mCanControll", &C::mCanControll),
                                          engine::Field("mIsFighting", &C::mIsFighting)};
    return table;
}

void BattlePositionControllComponent::OnDrag(engine::PointerEventData& data) {
    if (!mCanControll || !mBattleUnitObjectData) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 pos = camera->CanvasToWorld(data.position);
    Log::Debug("BattlePositionControllComponent pos = " + std::to_string(pos.x) + "|" +
               std::to_string(pos.y));
    // Only the position changes here. The cell in px and py stays as it was, which is what lets a
    // release outside the grid return the unit to its old place.
    mBattleUnitObjectData->SetPosWithOutZ(pos);
    ShowAtOnce(*mBattleUnitObjectData);
}

void BattlePositionControllComponent::OnPointerUp(engine::PointerEventData& /*data*/) {
    Release();
}

void BattlePositionControllComponent::Release() {
    if (!mBattleUnitObjectData || !mBattleUnitObjectData->mBattleMantisInfo) return;
    // Tested before mCanControll, because control is switched off when the fight starts and the
    // tap must still open the panel.
    if (mIsFighting) {
        ShowUnitInfo();
        return;
    }
    if (!mCanControll) return;
    BattleManager& manager = BattleManager::Instance();
    // Any release that gets this far completes the guide step, even if the unit is then removed or
    // sent back. Clearing the flag keeps later releases from reporting it again.
    if (manager.mIsGuideBattleMove) {
        if (GuideManager* guide = GuideManager::Instance())
            guide->FinishedCommand(GuideCommand::WaitBattleMove);
        manager.mIsGuideBattleMove = false;
    }
    // Decided before the cell lookup. The line itself counts as outside: y -13 removes the unit, y
    // -12.9 goes on to the grid.
    if (mBattleUnitObjectData->Pos().y <= kRemoveLineY) {
        RemoveFromLineUp();
        return;
    }
    const engine::Vector3 target = manager.GetFormationPos(*mBattleUnitObjectData);
    // Here (-1, -1) means that no cell was hit. px and py were not touched by the drag, so the
    // record can still find its way back to its own cell.
    if (target.x == -1 && target.y == -1) {
        mBattleUnitObjectData->ResetFormationWorldPos();
        ShowAtOnce(*mBattleUnitObjectData);
        return;
    }
    const engine::Vector3 cell = manager.GetFormationBasePos(*mBattleUnitObjectData);
    MoveTo(target, static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void BattlePositionControllComponent::ShowUnitInfo() {
    const std::shared_ptr<BattleMantisInfo>& info = mBattleUnitObjectData->mBattleMantisInfo;
    Log::Debug("显示战斗信息：" + info->name);
    const DialogManager* dialogs = DialogManager::Instance();
    // An open panel is refreshed by message, so a second tap does not stack another dialog on top
    // of it.
    if (dialogs && dialogs->IsDialogExist(Constant::BattleMantisMsgDialog)) {
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, info);
        return;
    }
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["BattleMantisInfo"] = info;
    BattleManager::Instance().mOutlets.createDialog(Constant::BattleMantisMsgDialog, parameters);
}

void BattlePositionControllComponent::RemoveFromLineUp() {
    ApiHelper::RemoveBattleMantisPosition({0, 0, mBattleUnitObjectData->mBattleMantisInfo->uid});
    // The record is switched off and the view only flagged, so nothing is deleted while this
    // release handler is still running.
    mBattleUnitObjectData->mIsActive = false;
    if (BattleBaseObjectUnit* view = mBattleUnitObjectData->GetBattleBaseObjectUnit())
        view->mNeedDestroy = true;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS);
}

void BattlePositionControllComponent::MoveTo(engine::Vector3 target, int tx, int ty) {
    BattleManager& manager = BattleManager::Instance();
    BattleMantisInfo& info = *mBattleUnitObjectData->mBattleMantisInfo;
    // The displaced unit must take the old cell before info is overwritten below. Dragging from
    // (1, 0) onto (3, 2) first stores (1, 0) in the other unit and saves it, then stores (3, 2) in
    // the dragged one. If the lookup returns the dragged unit itself, the exchange leaves its cell
    // unchanged.
    if (BattleUnitObjectData* other = manager.GetPlayerDataByFormationPos(tx, ty);
        other && other->mBattleMantisInfo) {
        other->mBattleMantisInfo->px = info.px;
        other->mBattleMantisInfo->py = info.py;
        other->ResetFormationWorldPos();
        ShowAtOnce(*other);
        SavePosition(*other);
    }
    mBattleUnitObjectData->SetPosWithOutZ(target);
    ShowAtOnce(*mBattleUnitObjectData);
    info.px = tx;
    info.py = ty;
    SavePosition(*mBattleUnitObjectData);
}
