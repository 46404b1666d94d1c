/*
 * Tests the battle grid: its marks, coordinate conversion, road search and the reuse of found
 * roads. Fixed cases give the expected roads cell by cell, and random grids compare FindRoad with
 * a simple reference search kept here. Another random test feeds the same marks to two maps, one
 * reusing roads and one not, and expects equal answers. Random sources are seeded with constants,
 * so a failure can be repeated.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/units/MapMsg.h"
#include "engine/core/Random.h"

namespace {

using engine::Vector2;

// The road search as a plain open list in insertion order, scanned from its front for the lowest
// total cost, on a fresh grid of nodes per search: the behaviour the heap search must reproduce.
MapRoad ReferenceRoad(const MapMsg& map, Vector2 start, Vector2 end) {
    const auto outside = [](Vector2 p) {
        return p.x < 0 || p.y < 0 || p.x >= MapMsg::mRowNum || p.y >= MapMsg::mColNum;
    };
    // No road is an empty list, which also covers a start that is already the end and points off
    // the grid.
    if (start == end || outside(end) || outside(start)) return {};
    std::vector<std::vector<Mapnode>> nodes(MapMsg::mRowNum, std::vector<Mapnode>(MapMsg::mColNum));
    for (int x = 0; x < MapMsg::mRowNum; ++x) {
        for (int y = 0; y < MapMsg::mColNum; ++y) {
            const Vector2 pos{static_cast<float>(x), static_cast<float>(y)};
            nodes[x][y]._pos = pos;
            // Start and end count as free whatever their mark, so a unit can leave or reach a
            // banned cell.
            nodes[x][y]._mapsign = pos == start || pos == end ? MapSign::FREE : map.GetMapNodeSign(pos);
        }
    }
    Mapnode& first = nodes[static_cast<int>(start.x)][static_cast<int>(start.y)];
    // Opened by hand, so the loop can't enter it as a new node. Its father stays null, which ends
    // the walk back from the end.
    first._mapsign = MapSign::OPEN;
    std::vector<Mapnode*> open{&first};
    while (!open.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < open.size(); ++i) {
            // The strict comparison leaves a tie with the node inserted earlier, and that choice
            // decides which of several equally short roads is returned.
            if (open[i]->_cost < open[best]->_cost) best = i;
        }
        Mapnode* current = open[best];
        // Erasing keeps the order of the remaining nodes. Swapping in the last one would be
        // quicker but would change how ties are settled.
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        current->_mapsign = MapSign::CLOSE;
        // The end is accepted when it is taken from the list and not when first seen, so a cheaper
        // way to it can still replace its father.
        if (current->_pos == end) {
            MapRoad road;
            // Stops at the node without a father, so the start is left out: a road from 10,10 to
            // 10,12 is 10,11 and 10,12.
            for (const Mapnode* n = current; n->_fathernode; n = n->_fathernode)
                road.insert(road.begin(), n->_pos);
            return road;
        }
        // The order of the offsets decides the insertion order of neighbours and so takes part in
        // settling ties.
        for (const Vector2 offset : MapMsg::mScanList) {
            const Vector2 p = current->_pos + offset;
            if (outside(p)) continue;
            Mapnode& next = nodes[static_cast<int>(p.x)][static_cast<int>(p.y)];
            // A straight step costs 1 and a diagonal one about 1.414.
            const float step = std::sqrt(offset.x * offset.x + offset.y * offset.y);
            // Banned and closed cells match neither branch and are passed over.
            if (next._mapsign == MapSign::FREE) {
                next._fathernode = current;
                next._startcost = current->_startcost + step;
                // Total cost is the way so far plus the straight-line distance left to the end.
                next._cost = next._startcost + (next._pos - end).Length();
                next._mapsign = MapSign::OPEN;
                open.push_back(&next);
            } else if (next._mapsign == MapSign::OPEN && current->_startcost + step < next._startcost) {
                const float newStart = current->_startcost + step;
                next._fathernode = current;
                // The old difference is the distance left, so it has to be taken before _startcost
                // is overwritten: total 7 with 4 so far and a new 3 gives 3 + 3 = 6. Float
                // rounding can make this differ slightly from measuring the distance again, which
                // matters where ties are settled by exact values.
                next._cost = newStart + (next._cost - next._startcost);
                next._startcost = newStart;
            }
        }
    }
    // The list ran empty without taking out the end, so it can't be reached.
    return {};
}

struct RoadCase {
    const char* what;
    std::vector<Vector2> banned;
    Vector2 start;
    Vector2 end;
    MapRoad road;
};

// Around a cell at the border some of these lie off the grid; ChangeMapNodeSign ignores such
// marks.
std::vector<Vector2> Ring(Vector2 centre) {
    std::vector<Vector2> cells;
    for (const Vector2 offset : MapMsg::mScanList) cells.push_back(centre + offset);
    return cells;
}

TEST(MapMsgTest, FindRoadCases) {
    // Valid indices run from 0 to 79, so 80 is the first one outside. Around one banned cell, the
    // ways through 11,11 and 9,11 are equally long and the tie order picks 11,11. Diagonal steps
    // may pass between two banned cells, as from 0,0 to 1,1.
    const RoadCase cases[] = {
        {"straight on an empty grid", {}, {10, 10}, {10, 12}, {{10, 11}, {10, 12}}},
        {"diagonal on an empty grid", {}, {10, 10}, {12, 12}, {{11, 11}, {12, 12}}},
        {"start equals end", {}, {10, 10}, {10, 10}, {}},
        {"end below the grid", {}, {10, 10}, {-1, 5}, {}},
        {"end beyond the grid", {}, {10, 10}, {80, 0}, {}},
        {"start below the grid", {}, {-1, 5}, {10, 10}, {}},
        {"start beyond the grid", {}, {3, 80}, {10, 10}, {}},
        {"end ringed by banned cells", Ring({40, 40}), {10, 10}, {40, 40}, {}},
        {"banned end is still reached", {{10, 12}}, {10, 10}, {10, 12}, {{10, 11}, {10, 12}}},
        {"banned start still leaves", {{10, 10}}, {10, 10}, {10, 12}, {{10, 11}, {10, 12}}},
        {"around one banned cell", {{10, 11}}, {10, 10}, {10, 12}, {{11, 11}, {10, 12}}},
        {"around two banned cells", {{10, 11}, {11, 11}}, {10, 10}, {10, 12}, {{9, 11}, {10, 12}}},
        {"corner cut between banned cells", {{0, 1}, {1, 0}}, {0, 0}, {1, 1}, {{1, 1}}},
        {"along the last row", {}, {79, 0}, {79, 3}, {{79, 1}, {79, 2}, {79, 3}}},
    };
    // Each row runs with road reuse on and off, and on a new map, so marks from one row can't
    // affect another.
    for (const bool memo : {true, false}) {
        for (const RoadCase& c : cases) {
            SCOPED_TRACE(c.what);
            MapMsg map;
            map.SetRoadMemo(memo);
            for (const Vector2 cell : c.banned) map.ChangeMapNodeSign(cell, MapSign::BAN);
            EXPECT_EQ(map.FindRoad(c.start, c.end), c.road);
        }
    }
}

TEST(MapMsgTest, MarksOutsideTheGridAreIgnored) {
    MapMsg map;
    // NaN is neither below 0 nor at least 80, so a range test that only looks for those two cases
    // would let it in.
    for (const Vector2 cell : {Vector2{-1, -1}, Vector2{80, 3}, Vector2{3, 80}, Vector2{NAN, 2}}) {
        map.ChangeMapNodeSign(cell, MapSign::BAN);
    }
    for (int x = 0; x < MapMsg::mRowNum; ++x) {
        for (int y = 0; y < MapMsg::mColNum; ++y) {
            ASSERT_EQ(map.GetMapNodeSign({static_cast<float>(x), static_cast<float>(y)}), MapSign::FREE);
        }
    }
    map.ChangeMapNodeSign({79, 79}, MapSign::BAN);
    EXPECT_EQ(map.GetMapNodeSign({79, 79}), MapSign::BAN);
    map.ResetMapNode();
    EXPECT_EQ(map.GetMapNodeSign({79, 79}), MapSign::FREE);
}

// The reset frees every cell marked since the last one, also a cell freed and marked again between.
TEST(MapMsgTest, AResetFreesEveryMarkedCell) {
    MapMsg map;
    const auto bannedCells = [&map] {
        int banned = 0;
        for (int x = 0; x < MapMsg::mRowNum; ++x)
            for (int y = 0; y < MapMsg::mColNum; ++y)
                banned += map.GetMapNodeSign({static_cast<float>(x), static_cast<float>(y)}) == MapSign::BAN;
        return banned;
    };
    for (const Vector2 cell : {Vector2{0, 0}, Vector2{79, 79}, Vector2{40, 2}})
        map.ChangeMapNodeSign(cell, MapSign::BAN);
    map.ChangeMapNodeSign({40, 2}, MapSign::FREE);
    map.ChangeMapNodeSign({40, 2}, MapSign::BAN);
    ASSERT_EQ(bannedCells(), 3);
    // The version follows what searches see, so a search has to run before it is read.
    map.FindRoad({1, 1}, {3, 3});
    const uint64_t version = map.MapVersion();
    map.ResetMapNode();
    EXPECT_EQ(bannedCells(), 0);
    // A second round shows that cells marked after a reset are found again by the next one.
    map.ChangeMapNodeSign({9, 9}, MapSign::BAN);
    map.ResetMapNode();
    EXPECT_EQ(bannedCells(), 0);
    // The marks read by the last search are back, so its version stands.
    for (const Vector2 cell : {Vector2{0, 0}, Vector2{79, 79}, Vector2{40, 2}})
        map.ChangeMapNodeSign(cell, MapSign::BAN);
    map.FindRoad({1, 1}, {3, 3});
    EXPECT_EQ(map.MapVersion(), version);
}

struct AxisCase {
    float in;
    float out;
};

TEST(MapMsgTest, CellAndWorldCoordinates) {
    // Cells are 0.5 wide and the grid is centred on the origin, so a centre is the index * 0.5 -
    // 19.75: cell 40 gives 0.25.
    const AxisCase centres[] = {{0, -19.75f}, {40, 0.25f}, {79, 19.75f}};
    for (const AxisCase& c : centres) {
        EXPECT_EQ(MapMsg::GetWorldPosByMapNodePos({c.in, c.in}), (Vector2{c.out, c.out})) << c.in;
    }
    // The results match rounding (world + 20) * 2 down: -0.01 gives 39.98 and so 39. The right
    // edge at 20 gives 80, which is off the grid and is not clamped.
    const AxisCase cells[] = {{0, 40},  {-20, 0},    {-19.9f, 0}, {19.9f, 79},
                              {20, 80}, {0.49f, 40}, {-0.01f, 39}};
    for (const AxisCase& c : cells) {
        EXPECT_EQ(MapMsg::GetMapNodePosByWorldPos({c.in, c.in}), (Vector2{c.out, c.out})) << c.in;
    }
}

TEST(MapMsgTest, OffsetIsAVerticalDrawWithinTheChange) {
    MapMsg map;
    // Both sources get the same seed; the second predicts the draws of the first. Staying equal
    // for 200 rounds means each call uses up exactly one draw.
    engine::Random random, same;
    random.Seed(11);
    same.Seed(11);
    for (int i = 0; i < 200; ++i) {
        const Vector2 offset = map.GetOffsetPos(0.2f, random);
        EXPECT_EQ(offset.x, 0);
        // A change of 0.2 is spread over both directions, which gives the range from -0.1 to 0.1.
        EXPECT_EQ(offset.y, same.Range(-0.1f, 0.1f));
        EXPECT_LE(std::abs(offset.y), 0.1f);
    }
}

// Braces evaluate from left to right, so x is drawn before y and a seed gives the same cells each
// time.
Vector2 RandomCell(engine::Random& random) {
    return {static_cast<float>(random.Range(0, MapMsg::mRowNum)),
            static_cast<float>(random.Range(0, MapMsg::mColNum))};
}

// A cell can be drawn twice, so count is an upper limit on the cells banned.
void BanRandomCells(MapMsg& map, engine::Random& random, int count) {
    for (int i = 0; i < count; ++i) map.ChangeMapNodeSign(RandomCell(random), MapSign::BAN);
}

TEST(MapMsgTest, HeapSearchMatchesThePlainOpenList) {
    engine::Random random;
    random.Seed(2024);
    int reached = 0, failed = 0;
    for (int grid = 0; grid < 300; ++grid) {
        MapMsg map;
        // With reuse off each call runs the search itself, which is what this test compares.
        map.SetRoadMemo(false);
        // From empty to crowded; every tenth grid walls a cell in.
        BanRandomCells(map, random, random.Range(0, 3200));
        // Drawn for each grid, used or not, so the random sequence does not depend on which grids
        // are walled.
        const Vector2 walled = RandomCell(random);
        if (grid % 10 == 0) {
            for (const Vector2 cell : Ring(walled)) map.ChangeMapNodeSign(cell, MapSign::BAN);
        }
        for (int search = 0; search < 3; ++search) {
            const Vector2 start = RandomCell(random);
            // The first search of a walled grid aims at the closed-in cell. It can be reached only
            // from one of the ring cells, since a start counts as free.
            const Vector2 end = grid % 10 == 0 && search == 0 ? walled : RandomCell(random);
            const MapRoad road = map.FindRoad(start, end);
            ASSERT_EQ(road, ReferenceRoad(map, start, end)) << "grid " << grid << " search " << search;
            (road.empty() ? failed : reached)++;
        }
    }
    // Both outcomes are exercised.
    EXPECT_GT(reached, 100);
    // The 30 walled grids supply most of what is needed here; without failures the comparison
    // would say nothing about unreachable ends.
    EXPECT_GT(failed, 20);
}

TEST(MapMsgTest, MemoisedRoadsMatchFreshSearches) {
    engine::Random random;
    random.Seed(77);
    for (int run = 0; run < 20; ++run) {
        // Both maps receive identical marks in the same order, so a differing road can come only
        // from reuse.
        MapMsg memo, fresh;
        fresh.SetRoadMemo(false);
        std::vector<std::pair<Vector2, Vector2>> pairs;
        // With just six pairs the same search comes up again and again, which gives the reuse
        // something to answer.
        for (int i = 0; i < 6; ++i) pairs.emplace_back(RandomCell(random), RandomCell(random));
        std::vector<Vector2> marked;
        for (int op = 0; op < 200; ++op) {
            // Of the ten values, 0 resets and marks again, 1 bans a cell, 2 frees one, and 3 to 9
            // search.
            const int kind = random.Range(0, 10);
            if (kind == 0) {
                // A frame's re-marking: clear, then mark the same cells again.
                memo.ResetMapNode();
                fresh.ResetMapNode();
                for (const Vector2 cell : marked) {
                    memo.ChangeMapNodeSign(cell, MapSign::BAN);
                    fresh.ChangeMapNodeSign(cell, MapSign::BAN);
                }
            } else if (kind <= 2) {
                // Freeing takes the cell marked last, or a random one when nothing is marked.
                const Vector2 cell = kind == 1 || marked.empty() ? RandomCell(random) : marked.back();
                const MapSign sign = kind == 1 ? MapSign::BAN : MapSign::FREE;
                memo.ChangeMapNodeSign(cell, sign);
                fresh.ChangeMapNodeSign(cell, sign);
                if (kind == 1) marked.push_back(cell);
                if (kind == 2 && !marked.empty()) marked.pop_back();
            } else {
                const auto& [start, end] = pairs[random.Range(0, static_cast<int>(pairs.size()))];
                ASSERT_EQ(memo.FindRoad(start, end), fresh.FindRoad(start, end))
                    << "run " << run << " op " << op;
            }
        }
    }
}

TEST(MapMsgTest, VersionFollowsTheMarksSeenBySearches) {
    MapMsg map;
    map.ChangeMapNodeSign({5, 5}, MapSign::BAN);
    map.FindRoad({0, 0}, {1, 1});
    const uint64_t version = map.MapVersion();
    // Clearing and marking the same cell again leaves the grid as the last search saw it, so the
    // version must not move.
    map.ResetMapNode();
    map.ChangeMapNodeSign({5, 5}, MapSign::BAN);
    map.FindRoad({0, 0}, {1, 1});
    EXPECT_EQ(map.MapVersion(), version);
    // One more banned cell changes what the next search sees, and that raises the version by one.
    map.ChangeMapNodeSign({5, 6}, MapSign::BAN);
    map.FindRoad({0, 0}, {1, 1});
    EXPECT_EQ(map.MapVersion(), version + 1);
}

}  // namespace
