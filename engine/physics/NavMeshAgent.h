#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How an agent steers around others: off, or one of the quality levels.
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

// A navigation agent on a unit's object. It holds the agent's state for the code that asks about
// it; nothing here plans paths or moves the object.
class NavMeshAgent : public Component {
  public:
    float radius = 0.5f;
    bool isStopped = false;
    Vector3 velocity;
    bool pathPending = false;
    float remainingDistance = 0;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
};

}  // namespace engine
