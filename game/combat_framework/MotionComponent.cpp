/*
 * Tracks the move a unit is carrying out and passes movement requests to the navigation agent or
 * straight to the unit's position. At most one move execution is recorded at a time, and a new one
 * ends its predecessor. The agent is looked up through the unit's view on demand, and units
 * without one are accepted.
 */
#include "combat_framework/MotionComponent.h"

#include "combat_framework/ActionMotionExecutionEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "framework/Log.h"

namespace Vorn::Combat {

UnitEntity* MotionComponent::Owner() const {
    // The cast is unchecked, so this component must be attached to a UnitEntity.
    return static_cast<UnitEntity*>(Entity);
}

engine::NavMeshAgent* MotionComponent::mNavMeshAgent() {
    // While the handle is empty each call asks the view again, so an agent that appears late is
    // still picked up.
    if (!_navMeshAgent && Owner()->mUnitViewComponent)
        _navMeshAgent = Owner()->mUnitViewComponent->GetNavMeshAgent();
    return _navMeshAgent.Get();
}

bool MotionComponent::ApplyMove(ActionMotionExecutionEntity* execution) {
    if (ActionMotionExecutionEntity* current = mCurMoveExecution) {
        Log::Warning("正在执行其他移动操作");
        current->EndExecute();
    }
    // Recorded after the old move has ended, since an UnApplyMove during that ending would
    // otherwise wipe out the new entry.
    mCurMoveExecution = execution;
    return true;
}

void MotionComponent::StopMove() {
    if (ActionMotionExecutionEntity* current = mCurMoveExecution) current->EndExecute();
    SetNavStop(true);
}

void MotionComponent::SetNavStop(bool isStop) {
    // Uses the handle already kept and does not ask the view for an agent.
    if (_navMeshAgent) _navMeshAgent->isStopped = isStop;
}

bool MotionComponent::IsNavFinished() {
    engine::NavMeshAgent* agent = mNavMeshAgent();
    // Without an agent there is no path to wait for, so navigation counts as finished.
    if (!agent) return true;
    const engine::Vector3 v = agent->velocity;
    // The squared speed avoids a root; 1e-10 corresponds to a speed of 0.00001. A pending path is
    // excluded because its remaining distance does not yet describe the new route.
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f && !agent->pathPending && agent->remainingDistance == 0;
}

void MotionComponent::Move(engine::Vector3 offset) {
    const engine::Vector3 position = Owner()->mPosition();
    Owner()->SetPosition({position.x + offset.x, position.y + offset.y, position.z + offset.z});
}

void MotionComponent::MovePosition(engine::Vector3 position) {
    Owner()->SetPosition(position);
}

void MotionComponent::SetObstacleAvoidanceEnable(bool isEnable) {
    engine::NavMeshAgent* agent = mNavMeshAgent();
    if (!agent) return;
    agent->obstacleAvoidanceType = isEnable ? engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance
                                            : engine::ObstacleAvoidanceType::NoObstacleAvoidance;
}

}  // namespace Vorn::Combat
