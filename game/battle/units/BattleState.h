#pragma once

// State of a chapter battle, a duel or the farm.
enum class BattleState : int {
    COMMON = 1,
    DRAW = 2,
    LINE_ATTACK = 3,
    BOSS_APPEAR = 4,
    BOSS_DEAD = 5,
    BATTLE_START = 6,
    BATTLE_OVER = 7,
};
