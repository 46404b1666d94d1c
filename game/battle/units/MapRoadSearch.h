#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "battle/units/MapRoad.h"
#include "battle/units/Mapnode.h"

// The A* road search over a grid of marks. The cell with the lowest total cost is expanded next, ties
// going to the cell that entered the open list first (a cost decrease keeps its place), which is the
// order of a plain open list scanned from its front. Node storage is kept between searches and made
// fresh per cell on first touch by a generation stamp, so a search costs only the cells it visits.
class MapRoadSearch {
  public:
    MapRoadSearch(int rows, int cols, std::span<const engine::Vector2> scanList);
    // Nodes point at their fathers inside the storage.
    MapRoadSearch(const MapRoadSearch&) = delete;
    MapRoadSearch& operator=(const MapRoadSearch&) = delete;

    // grid: rows x cols cells, row-major (index x * cols + y), read only. start and end are indices
    // inside it and differ; both are walkable whatever their mark.
    MapRoad Find(const std::vector<Mapnode>& grid, int start, int end);

  private:
    // The open list's order as one number: the total cost's bits (costs are never negative, so
    // their bits order as their values), then the entry sequence.
    static uint64_t OpenKey(float cost, uint32_t sequence);
    void BeginSearch(int start, int end);
    Mapnode& Touch(const std::vector<Mapnode>& grid, int index);
    void Push(int node);
    int PopLowest();
    void Expand(const std::vector<Mapnode>& grid, int current);
    MapRoad BuildRoad(const Mapnode& end) const;

    int mRows;
    int mCols;
    std::vector<engine::Vector2> mScanList;
    std::vector<float> mSteps;  // length of each scan offset
    std::vector<Mapnode> mNodes;
    std::vector<uint32_t> mGeneration;  // the search that last made each node fresh
    std::vector<uint32_t> mSequence;    // when each node first entered the open list
    std::vector<int> mNodeOfSequence;   // and back
    std::vector<uint64_t> mOpen;        // min-heap of open keys; keys of closed nodes are stale
    uint32_t mCurrentGeneration = 0;
    uint32_t mNextSequence = 0;
    int mStart = -1;
    int mEnd = -1;
    engine::Vector2 mEndPos;
};
