/*
 * Each frame compares the distance moved since the last position with what mSpeed allows for that
 * frame, and gives one of two trails an emission rate while setting the other to 0.
 */
#include "battle/scenes/CatTrailCtrl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ParticleSystem.h"

namespace {

void SetRate(const engine::Handle<engine::ParticleSystem>& trail, float rate) {
    if (trail) trail->emission.rateOverDistance = rate;
}

}  // namespace

const engine::FieldTable& CatTrailCtrl::Fields() {
    using C = CatTrailCtrl;
    static const engine::FieldTable table{engine::Field("mObj1", &C::mObj1),
                                          engine::Field("mObj2", &C::mObj2),
                                          engine::Field("mSpeed", &C::mSpeed)};
    return table;
}

void CatTrailCtrl::Start() {
    mLastPos = GetGameObject()->GetWorldPosition();
}

void CatTrailCtrl::Update() {
    const engine::Vector3 pos = GetGameObject()->GetWorldPosition();
    const engine::Vector3 d = pos - mLastPos;
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    // Below about 0.00001 units nothing changes, and mLastPos stays too, so tiny moves add up
    // until they count.
    if (squared < 9.9999994e-11f) return;
    // At mSpeed 10 and a 0.02 s frame the limit is 0.2 units.
    const bool fast = std::sqrt(squared) > mSpeed * engine::Time::deltaTime;
    SetRate(mObj1, fast ? 0 : kSlowRate);
    SetRate(mObj2, fast ? kFastRate : 0);
    mLastPos = pos;
}
