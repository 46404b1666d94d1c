#pragma once
#include "combat_framework/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/NavMeshAgent.h"

namespace Vorn::Combat {

class ActionMotionExecutionEntity;
class UnitEntity;

// A unit's movement: the move execution in progress and the navigation agent of its view.
class MotionComponent : public Component {
  public:
    engine::Handle<engine::NavMeshAgent> _navMeshAgent;
    ActionMotionExecutionEntity* mCurMoveExecution = nullptr;
    bool mIsMoveLocked = false;

    // Asked of the view on first use and kept.
    engine::NavMeshAgent* mNavMeshAgent();
    bool IsEnableNav() { return mNavMeshAgent() != nullptr; }
    // Ends a move still in progress (with a warning) and records the new one.
    bool ApplyMove(ActionMotionExecutionEntity* execution);
    void UnApplyMove() { mCurMoveExecution = nullptr; }
    void StopMove();
    void SetNavStop(bool isStop);
    bool IsNavFinished();
    void Move(engine::Vector3 offset);
    void MovePosition(engine::Vector3 position);
    void SetObstacleAvoidanceEnable(bool isEnable);

  private:
    UnitEntity* Owner() const;
};

}  // namespace Vorn::Combat
