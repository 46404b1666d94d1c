/*
 * Keeps one program-wide set of hooks, built on first request.
 */
#include "battle/units/BattleViewHooks.h"

BattleViewHooks& BattleViewHooks::Instance() {
    static BattleViewHooks hooks;
    return hooks;
}
