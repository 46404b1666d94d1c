#pragma once
#include <vector>

#include "engine/core/Math.h"

// A road of path-finder cells read like a stack from its top: the first step first, the end cell
// last; the start cell is not in it. Empty when there is no road.
using MapRoad = std::vector<engine::Vector2>;
