#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/units/MapRoad.h"
#include "battle/units/MapRoadSearch.h"
#include "battle/units/Mapnode.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

// The occupancy grid of a battle and its road search: 80 x 80 cells of 0.5 world units centred on the
// world origin, each FREE or BAN. Cell coordinates are whole numbers, x the row and y the column.
//
// A unit without a road searches again every frame, and the chapter manager clears and re-marks the
// grid every frame, so searches are memoised per (start cell, end cell, map version). The map version
// rises when a search finds the marks different from those of the current version; a frame that
// clears and re-marks the same cells keeps the version and its roads. Memoised roads are the ones
// the search would find again, since a road depends only on the marks and its two cells.
class MapMsg {
  public:
    static constexpr int mRowNum = 80;
    static constexpr int mColNum = 80;
    static constexpr float mRectLength = 0.5f;
    static constexpr engine::Vector2 mCenterPoint{0, 0};  // the grid is centred on the origin
    // Neighbour offsets in the order a search tries them.
    static constexpr std::array<engine::Vector2, 8> mScanList{
        {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

    MapMsg();

    // A new grid with every cell FREE (the battle managers call it when a battle starts).
    void Init();
    void ResetMapNode();
    // Cells outside the grid (a coordinate of -1 stands for no cell) are ignored.
    void ChangeMapNodeSign(engine::Vector2 pos, MapSign sign);
    // The mark of a cell; a cell outside the grid reads BAN.
    MapSign GetMapNodeSign(engine::Vector2 pos) const;

    // A vertical jitter (0, r), r uniform in [-mRectLength * change, mRectLength * change].
    engine::Vector2 GetOffsetPos(float change, engine::Random& random) const;
    static engine::Vector2 GetWorldPosByMapNodePos(engine::Vector2 nPos);
    static engine::Vector2 GetMapNodePosByWorldPos(engine::Vector2 wPos);

    // The road from one cell to another; empty when both are one cell, when either lies outside the
    // grid or when no road exists. The start and end cells are walkable whatever their marks.
    MapRoad FindRoad(engine::Vector2 startsite, engine::Vector2 endsite);

    // Memoised searches are on by default; off, every call searches (to compare and measure).
    void SetRoadMemo(bool enabled);
    uint64_t MapVersion() const { return mMapVersion; }

  private:
    // Distinct (start, end) pairs kept per version before the memo starts afresh.
    static constexpr size_t kMaxMemoRoads = 4096;

    static int IndexOf(engine::Vector2 pos);
    void SetSign(int index, MapSign sign);
    void SyncVersion();

    std::vector<Mapnode> mMapNodeList;   // row-major: index x * mColNum + y
    std::vector<MapSign> mVersionMarks;  // the marks of the current version
    // Cells that left FREE since the last reset; the chapter manager resets the grid every frame, and
    // walking these is cheaper than walking all 6400 cells. A cell freed and marked again in between
    // is listed twice, which the reset does not mind.
    std::vector<int> mMarkedCells;
    int mMarksOffVersion = 0;  // cells whose mark differs from mVersionMarks
    uint64_t mMapVersion = 0;
    bool mUseRoadMemo = true;
    std::unordered_map<int, MapRoad> mRoadMemo;  // by start * cell count + end, current version only
    MapRoadSearch mSearch;
};
