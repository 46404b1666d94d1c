/*
 * Overwrites the object's local rotation from an angle that starts at 0, so a rotation set
 * elsewhere is lost at the next update.
 */
#include "screens/mantis/RotationThisObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

const engine::FieldTable& RotationThisObj::Fields() {
    static const engine::FieldTable table = {engine::Field("mMoveSpeed", &RotationThisObj::mMoveSpeed)};
    return table;
}

void RotationThisObj::Update() {
    mAngle += engine::Time::deltaTime * mMoveSpeed;
    GetGameObject()->GetTransform().localRotation = mAngle;
}
