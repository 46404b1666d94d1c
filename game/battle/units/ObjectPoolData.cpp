/*
 * Returns an entry to its pool, marking it free even when its handle yields no object.
 */
#include "battle/units/ObjectPoolData.h"

namespace {

constexpr float kParkedZ = -10000;

}  // namespace

void ObjectPoolData::Destory() {
    mIsUse = false;
    engine::GameObject* object = mObject.Get();
    if (!object) return;
    object->SetActive(false);
    object->GetTransform().localPosition.z = kParkedZ;
}
