/*
 * Stages of a battle; the context advances framework time only in Running.
 */
#pragma once

namespace Vorn::Combat {

enum class BattleStatus {
    None = 0,
    Running = 1,
    Pasue = 2,
    GameOver = 3,
};

}  // namespace Vorn::Combat
