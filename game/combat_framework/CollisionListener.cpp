/*
 * Sorts shape contacts into unit and wall reports. ReportEnter and ReportExit build a Report, Pass
 * delivers it at once or queues it in mHeldReports during a pause, and Update empties that queue
 * in the first unpaused frame. Deliver then picks the callback by the report's flags.
 */
#include "combat_framework/CollisionListener.h"

#include "combat_framework/BattleContext.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactShape.h"

namespace Vorn::Combat {
namespace {

// The unit of the view on the other shape's object, or none.
UnitEntity* UnitOf(const engine::ContactShape& other) {
    const auto* view = other.GetGameObject()->GetComponent<UnitViewBase>();
    return view ? view->mUnitEntity.Get() : nullptr;
}

// Asked separately from UnitOf, because a view without a unit must still count as a unit contact
// with a null unit and not as a wall.
bool HasView(const engine::ContactShape& other) {
    return other.GetGameObject()->GetComponent<UnitViewBase>() != nullptr;
}

}  // namespace

void CollisionListener::OnCollisionUnitEnterInvoke(UnitEntity* unit, engine::Vector3 point) {
    if (OnCollisionUnitEnter.HasSubscribers()) OnCollisionUnitEnter.Invoke(unit, point);
}

void CollisionListener::OnCollisionUnitExitInvoke(UnitEntity* unit) {
    if (OnCollisionUnitExit.HasSubscribers()) OnCollisionUnitExit.Invoke(unit);
}

void CollisionListener::OnCollisionWallInvoke(const std::string& tag, engine::Vector3 point) {
    if (OnCollisionWall.HasSubscribers()) OnCollisionWall.Invoke(tag, point);
}

void CollisionListener::Update() {
    CustomBehaviour::Update();
    if (mHeldReports.empty() || BattleContext::IsPaused()) return;
    // The queue is taken out before delivery, so a report added by a subscriber waits for a later
    // round and cannot disturb this loop.
    const std::vector<Report> held = std::move(mHeldReports);
    mHeldReports.clear();
    for (const Report& report : held) Deliver(report);
}

void CollisionListener::ReportEnter(engine::ContactShape& other, engine::Vector3 point) {
    const bool isUnit = HasView(other);
    Pass({true, isUnit, isUnit ? UnitOf(other) : nullptr, isUnit ? "" : other.GetGameObject()->GetTag(),
          point});
}

void CollisionListener::ReportExit(engine::ContactShape& other) {
    if (HasView(other)) Pass({false, true, UnitOf(other), "", {}});
}

void CollisionListener::Pass(Report report) {
    if (BattleContext::IsPaused()) return mHeldReports.push_back(std::move(report));
    Deliver(report);
}

void CollisionListener::Deliver(const Report& report) {
    // The unit is read from its handle only now, so one that ended during the pause can come out
    // null; BulletBase and ColliderBase both test for that.
    if (!report.isEnter) return OnCollisionUnitExitInvoke(report.unit.Get());
    if (report.isUnit) return OnCollisionUnitEnterInvoke(report.unit.Get(), report.point);
    OnCollisionWallInvoke(report.tag, report.point);
}

engine::Vector3 CollisionListener::OwnPosition() const {
    return GetGameObject()->GetWorldPosition();
}

}  // namespace Vorn::Combat
