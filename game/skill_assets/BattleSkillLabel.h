#pragma once

// The designer's label of a skill; no battle rule reads it.
enum class BattleSkillLabel : int { COMMON = 1, TURRET = 2, SPIRIT = 3 };
