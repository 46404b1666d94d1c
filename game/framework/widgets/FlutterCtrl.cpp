/*
 * Adds the cosine of a growing phase to the height, so speed follows the frame count, not elapsed
 * time.
 */
#include "framework/widgets/FlutterCtrl.h"

#include <cmath>

#include "engine/core/GameObject.h"

const engine::FieldTable& FlutterCtrl::Fields() {
    static const engine::FieldTable table{engine::Field("radian", &FlutterCtrl::radian)};
    return table;
}

void FlutterCtrl::Update() {
    mRadian += radian;
    GetGameObject()->GetTransform().localPosition.y += std::cos(mRadian) * 0.8f;
}
