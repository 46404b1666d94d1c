#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "skill_assets/BattleObjectTypes.h"

class BattleManagerBase;

// The outcome of a chapter battle or a duel as a replay compares it: winner, frames fought, the survivors
// with their hit points, the DPS totals and a hash of the end state (every listed object's key, kind, camp,
// position and hit points, then the DPS totals, in list order).
struct BattleReport {
    struct Survivor {
        int key;
        BattleObjectCampType camp;
        int hp;
    };

    // The report of the manager's battle after the given number of frames.
    static BattleReport Of(const BattleManagerBase& manager, int frames);
    // One line for the log.
    std::string Text() const;

    bool isOver = false;
    bool isWin = false;
    int frames = 0;
    std::vector<Survivor> survivors;
    std::vector<std::pair<std::string, int>> dps;
    uint64_t hash = 0;
};
