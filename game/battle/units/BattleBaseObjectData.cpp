/*
 * Holds the position, facing and object binding of a battlefield record. Position setters other
 * than the inline ones end in CheckPosBoundary, and a bound record copies its object's x and y
 * when UpdateBindingPos runs.
 */
#include "battle/units/BattleBaseObjectData.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "model/GameFunction.h"

BattleBaseObjectData::~BattleBaseObjectData() {
    // The view's link is cleared only if it still points here, so a view since given to another
    // record keeps its new one.
    if (mBattleBaseObjectUnit && mBattleBaseObjectUnit->mBaseObjectData == this)
        mBattleBaseObjectUnit->mBaseObjectData = nullptr;
}

void BattleBaseObjectData::Init() {
    mPos = {0, 0, 0};
}

void BattleBaseObjectData::BattleUpdate(float /*time*/) {}

void BattleBaseObjectData::SetPos(engine::Vector3 pos) {
    mPos = pos;
    CheckPosBoundary();
}

void BattleBaseObjectData::SetPosWithOutZ(engine::Vector3 pos) {
    mPos.x = pos.x;
    mPos.y = pos.y;
    CheckPosBoundary();
}

void BattleBaseObjectData::ChangePosWithOutZ(engine::Vector3 delta) {
    mPos.x += delta.x;
    mPos.y += delta.y;
    CheckPosBoundary();
}

void BattleBaseObjectData::SetBindingObject(engine::GameObject* obj) {
    mBindingObject = obj;
    // Binding does not move the record; the position changes at the next UpdateBindingPos.
    mIsBindingObject = true;
}

void BattleBaseObjectData::UpdateBindingPos(float /*time*/) {
    // If the bound object is null the record stays at its last position. Its own z is kept in
    // either case.
    if (!mIsBindingObject || !mBindingObject) return;
    const engine::Vector3 world = mBindingObject->GetWorldPosition();
    mPos.x = world.x;
    mPos.y = world.y;
    CheckPosBoundary();
}

void BattleBaseObjectData::ChangeDirectionByAngle(float angle) {
    // Exactly 90 and 270 count as RIGHT.
    mCurDirection =
        angle > 90 && angle < 270 ? BattleObjectDirectionType::LEFT : BattleObjectDirectionType::RIGHT;
}

float BattleBaseObjectData::GetMoveAngle(engine::Vector3 from, engine::Vector3 to) {
    float angle = GameFunction::GetAngleByPoint(from, to) + 180;
    // A sum of -30 becomes 330.
    if (angle < 0) angle += 360;
    return angle;
}
