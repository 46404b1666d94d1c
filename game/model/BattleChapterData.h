#pragma once
#include <optional>
#include <vector>

#include "model/BattleMantisInfo.h"
#include "tables/TableTypes.h"

// The set-up of one fight (a main chapter, a land or a duel level): the line-up limits and both
// sides. Lives for one battle scene; never saved.
struct BattleChapterData {
    int chapterID = 0;
    BattleType battleType = BattleType::Level;
    // The current main chapter's limits, whatever kind of battle this is.
    int mantisWarCount = 0;
    int heroMantisWarCount = 0;
    // Both sides stay absent for a level of an unknown kind.
    std::optional<std::vector<BattleMantisInfo>> myMantisInfos;
    std::optional<std::vector<BattleMantisInfo>> enemyMantisInfos;
};
