/*
 * Steps an item by speed * dt in x and y, landing exactly on the target once the gap fits in the
 * step: a step of 1 closes a gap of 0.8 without overshooting.
 */
#include "farm/FarmFlight.h"

#include <cmath>

#include "model/GameFunction.h"

bool FarmFlightStep(BattleBaseObjectData& item, engine::Vector3 target, float speed, float dt) {
    const float step = speed * dt;
    const engine::Vector2 gap{target.x - item.mPos.x, target.y - item.mPos.y};
    if (gap.Length() <= step) {
        item.SetPosWithOutZ(target);
        return true;
    }
    const float radians =
        (GameFunction::GetAngleByPoint(item.mPos, target) + 180) * 3.14159265358979f / 180.0f;
    item.ChangePosWithOutZ({step * std::cos(radians), step * std::sin(radians), 0});
    return false;
}
