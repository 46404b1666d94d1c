/*
 * Searches a grid by closing open cells in cost order until the end cell is closed or none is
 * left. Find opens the start cell, then alternates PopLowest and Expand; BuildRoad follows the
 * father links back. Touch must come before a node is used, since its fields may still hold an
 * earlier search's values. The node storage is shared by all calls, so one object can run only one
 * search at a time.
 */
#include "battle/units/MapRoadSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

// The cost fills the high 32 bits and the sequence the low ones, so the sequence decides only
// between equal costs: 2.0 with sequence 3 sorts before 2.0 with sequence 5.
uint64_t MapRoadSearch::OpenKey(float cost, uint32_t sequence) {
    return static_cast<uint64_t>(std::bit_cast<uint32_t>(cost)) << 32 | sequence;
}

MapRoadSearch::MapRoadSearch(int rows, int cols, std::span<const engine::Vector2> scanList)
    : mRows(rows),
      mCols(cols),
      mScanList(scanList.begin(), scanList.end()),
      mNodes(static_cast<size_t>(rows * cols)),
      mGeneration(mNodes.size(), 0),
      mSequence(mNodes.size(), 0),
      mNodeOfSequence(mNodes.size(), 0) {
    for (const engine::Vector2& offset : mScanList) mSteps.push_back(offset.Length());
}

MapRoad MapRoadSearch::Find(const std::vector<Mapnode>& grid, int start, int end) {
    BeginSearch(start, end);
    Mapnode& first = Touch(grid, start);
    first._startcost = 0;
    first._mapsign = MapSign::OPEN;
    mSequence[start] = mNextSequence;
    mNodeOfSequence[mNextSequence++] = start;
    Push(start);
    while (!mOpen.empty()) {
        const int current = PopLowest();
        if (current < 0) continue;
        if (current == end) return BuildRoad(mNodes[current]);
        Expand(grid, current);
    }
    return {};
}

void MapRoadSearch::BeginSearch(int start, int end) {
    // Stamp 0 means never touched. When the counter wraps to 0, old stamps could match later
    // searches, so all are erased and counting resumes at 1.
    if (++mCurrentGeneration == 0) {
        std::fill(mGeneration.begin(), mGeneration.end(), 0);
        mCurrentGeneration = 1;
    }
    mOpen.clear();
    mNextSequence = 0;
    mStart = start;
    mEnd = end;
    mEndPos = {static_cast<float>(end / mCols), static_cast<float>(end % mCols)};
}

Mapnode& MapRoadSearch::Touch(const std::vector<Mapnode>& grid, int index) {
    Mapnode& node = mNodes[index];
    if (mGeneration[index] == mCurrentGeneration) return node;
    mGeneration[index] = mCurrentGeneration;
    const bool endpoint = index == mStart || index == mEnd;
    // The mark is copied, so OPEN and CLOSE never reach the caller's grid; a BAN on either
    // endpoint is dropped here.
    node = Mapnode{grid[index]._pos, 0, 0, endpoint ? MapSign::FREE : grid[index]._mapsign, nullptr};
    return node;
}

void MapRoadSearch::Push(int node) {
    mOpen.push_back(OpenKey(mNodes[node]._cost, mSequence[node]));
    std::push_heap(mOpen.begin(), mOpen.end(), std::greater<>());
}

// The open node with the lowest key, now closed; -1 for a stale entry of a node closed before.
int MapRoadSearch::PopLowest() {
    std::pop_heap(mOpen.begin(), mOpen.end(), std::greater<>());
    const int node = mNodeOfSequence[static_cast<uint32_t>(mOpen.back())];
    mOpen.pop_back();
    // Expand pushes a second key for a cheaper way and leaves the first in the heap, so a node can
    // surface again once closed.
    if (mNodes[node]._mapsign == MapSign::CLOSE) return -1;
    mNodes[node]._mapsign = MapSign::CLOSE;
    return node;
}

void MapRoadSearch::Expand(const std::vector<Mapnode>& grid, int current) {
    const Mapnode& from = mNodes[current];
    const int x = current / mCols, y = current % mCols;
    for (size_t i = 0; i < mScanList.size(); ++i) {
        const int nx = x + static_cast<int>(mScanList[i].x), ny = y + static_cast<int>(mScanList[i].y);
        if (nx < 0 || ny < 0 || nx >= mRows || ny >= mCols) continue;
        const int index = nx * mCols + ny;
        Mapnode& next = Touch(grid, index);
        const float startCost = from._startcost + mSteps[i];
        if (next._mapsign == MapSign::FREE) {
            next._fathernode = &from;
            next._startcost = startCost;
            next._cost = startCost + (next._pos - mEndPos).Length();
            next._mapsign = MapSign::OPEN;
            mSequence[index] = mNextSequence;
            mNodeOfSequence[mNextSequence++] = index;
            Push(index);
        } else if (next._mapsign == MapSign::OPEN && startCost < next._startcost) {
            next._fathernode = &from;
            // Old total minus old start cost is the estimate, reused as it is: with 7 and 4 it is
            // 3, so a new start cost of 3.5 gives 6.5. _startcost must therefore be overwritten
            // last.
            next._cost = startCost + (next._cost - next._startcost);
            next._startcost = startCost;
            Push(index);
        }
    }
}

MapRoad MapRoadSearch::BuildRoad(const Mapnode& end) const {
    MapRoad road;
    for (const Mapnode* node = &end; node->_fathernode; node = node->_fathernode) road.push_back(node->_pos);
    std::reverse(road.begin(), road.end());
    return road;
}
