#pragma once
#include <cstdint>

#include "engine/core/Math.h"

// The mark of a path-finder cell. The shared grid holds only FREE and BAN; OPEN and CLOSE exist
// inside a search.
enum class MapSign : uint8_t { FREE = 0, OPEN = 1, CLOSE = 2, BAN = 3 };

// One cell of the path-finder grid: its coordinates (x the row, y the column, whole numbers), its
// mark and, inside a search, the best known way to it from the start.
struct Mapnode {
    engine::Vector2 _pos;
    float _startcost = 0;  // cost of the best known way from the start cell
    float _cost = 0;       // that cost plus the estimate to the end cell
    MapSign _mapsign = MapSign::FREE;
    const Mapnode* _fathernode = nullptr;  // the cell the best known way arrives from
};
