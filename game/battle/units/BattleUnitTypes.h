#pragma once

enum class BattleUnitState : int { IDLE = 1, LINE_ATTACK = 2, ONHURT = 3, DEAD = 4, HIT_FLY = 5 };

// Only COMMON units fire death events.
enum class BattleUnitType : int { NONE = 1, COMMON = 2, INTRUDER = 3 };
