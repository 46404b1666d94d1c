#pragma once

// How a farm creature moves this frame.
enum class MantisUnitState : int {
    IDLE = 1,
    RUN = 2,
    WALK = 3,
    LINE_MOVE = 4,
    IN_BUILDING = 5,
    CONTROLLED = 6,
    HUNGRY = 7,
};
