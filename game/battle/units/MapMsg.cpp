/*
 * Keeps the grid's marks and answers road queries from them. ChangeMapNodeSign and ResetMapNode
 * both go through SetSign, which lists the cells to reset and counts the marks that differ from
 * the current version. FindRoad rejects unusable cells, lets SyncVersion drop outdated roads, then
 * looks in the memo before searching. Without the memo it skips SyncVersion, so the map version
 * stands still.
 */
#include "battle/units/MapMsg.h"

#include <cmath>

namespace {

constexpr int kCellCount = MapMsg::mRowNum * MapMsg::mColNum;

float CellCentre(float n, int count) {
    return MapMsg::mRectLength * (n - static_cast<float>(count - 1) / 2);
}

// World 0 on an axis of 80 cells gives floor((0 + 20) / 0.5) = 40, whose centre by CellCentre is
// 0.25. The result is not clamped: -20.1 gives -1, which IndexOf rejects.
float CellOf(float w, int count) {
    return std::floor((w + MapMsg::mRectLength * static_cast<float>(count / 2)) / MapMsg::mRectLength);
}

}  // namespace

MapMsg::MapMsg() : mSearch(mRowNum, mColNum, mScanList) {
    Init();
}

void MapMsg::Init() {
    mMapNodeList.assign(kCellCount, Mapnode{});
    for (int i = 0; i < kCellCount; ++i) {
        mMapNodeList[i]._pos = {static_cast<float>(i / mColNum), static_cast<float>(i % mColNum)};
    }
    mVersionMarks.assign(kCellCount, MapSign::FREE);
    mMarkedCells.clear();
    mMarksOffVersion = 0;
    ++mMapVersion;
    mRoadMemo.clear();
}

// Only the cells marked since the last reset can be other than FREE.
void MapMsg::ResetMapNode() {
    for (int index : mMarkedCells) SetSign(index, MapSign::FREE);
    mMarkedCells.clear();
}

int MapMsg::IndexOf(engine::Vector2 pos) {
    // Written so that NaN falls outside.
    if (!(pos.x >= 0 && pos.x < mRowNum && pos.y >= 0 && pos.y < mColNum)) return -1;
    return static_cast<int>(pos.x) * mColNum + static_cast<int>(pos.y);
}

void MapMsg::ChangeMapNodeSign(engine::Vector2 pos, MapSign sign) {
    const int index = IndexOf(pos);
    if (index >= 0) SetSign(index, sign);
}

MapSign MapMsg::GetMapNodeSign(engine::Vector2 pos) const {
    const int index = IndexOf(pos);
    return index < 0 ? MapSign::BAN : mMapNodeList[index]._mapsign;
}

void MapMsg::SetSign(int index, MapSign sign) {
    MapSign& mark = mMapNodeList[index]._mapsign;
    if (mark == sign) return;
    if (mark == MapSign::FREE) mMarkedCells.push_back(index);
    const MapSign versionMark = mVersionMarks[index];
    // Each comparison counts as 0 or 1: leaving the version's mark adds 1 and returning to it
    // subtracts 1, so clearing and re-marking a cell nets 0.
    mMarksOffVersion += (sign != versionMark) - (mark != versionMark);
    mark = sign;
}

void MapMsg::SyncVersion() {
    if (mMarksOffVersion == 0) return;
    for (int i = 0; i < kCellCount; ++i) mVersionMarks[i] = mMapNodeList[i]._mapsign;
    mMarksOffVersion = 0;
    ++mMapVersion;
    mRoadMemo.clear();
}

engine::Vector2 MapMsg::GetOffsetPos(float change, engine::Random& random) const {
    const float reach = mRectLength * change;
    return {0, random.Range(-reach, reach)};
}

engine::Vector2 MapMsg::GetWorldPosByMapNodePos(engine::Vector2 nPos) {
    return {CellCentre(nPos.x, mRowNum), CellCentre(nPos.y, mColNum)};
}

engine::Vector2 MapMsg::GetMapNodePosByWorldPos(engine::Vector2 wPos) {
    return {CellOf(wPos.x, mRowNum), CellOf(wPos.y, mColNum)};
}

void MapMsg::SetRoadMemo(bool enabled) {
    mUseRoadMemo = enabled;
    mRoadMemo.clear();
}

MapRoad MapMsg::FindRoad(engine::Vector2 startsite, engine::Vector2 endsite) {
    const int start = IndexOf(startsite), end = IndexOf(endsite);
    if (start < 0 || end < 0 || start == end) return {};
    if (!mUseRoadMemo) return mSearch.Find(mMapNodeList, start, end);
    SyncVersion();
    // Unique per ordered pair; the largest, 6399 * 6400 + 6399 = 40959999, fits an int.
    const int key = start * kCellCount + end;
    if (const auto found = mRoadMemo.find(key); found != mRoadMemo.end()) return found->second;
    if (mRoadMemo.size() >= kMaxMemoRoads) mRoadMemo.clear();
    // An empty road is stored too, so a blocked pair is not searched again while the memo lasts.
    return mRoadMemo.emplace(key, mSearch.Find(mMapNodeList, start, end)).first->second;
}
