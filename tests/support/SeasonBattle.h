#pragma once
#include <cstdint>
#include <functional>

struct BattleChapterData;

namespace testing_support {

// How a battle fought in its real scene ended.
struct FoughtBattle {
    // The battle reached its end within the frame cap (and its scene set itself up).
    bool over = false;
    bool won = false;
    int frames = 0;
    // Units of each side still standing when it ended or the cap was reached.
    int playersLeft = 0;
    int enemiesLeft = 0;
};

// An empty scene for the farm's rules between battles; the battle scenes are left for it.
extern const char* const kSeasonFarmScene;
void RegisterSeasonFarmScene();

// Opens the chapter battle scene on a set-up (a main-line level or a land) seeded with seed, puts the
// strongest line-up on the field the way the line-up dialog's one-click button does, switches speed x2
// and auto fight on once they are unlocked, presses "Fight" and runs frames until the battle is over or
// frameCap frames have passed, then returns to the farm scene. The result dialog is not made: the caller ends
// the battle through the player operations.
FoughtBattle FightChapterBattle(const BattleChapterData& data, uint64_t seed, int frameCap,
                                const std::function<void()>& step);

// The same for a duel on the duel stage: the duellist is the set-up's own mantis.
FoughtBattle FightDuel(const BattleChapterData& data, uint64_t seed, int frameCap,
                       const std::function<void()>& step);

}  // namespace testing_support
