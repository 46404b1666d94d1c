#pragma once

// Whether a skill is used actively or works passively; no battle rule reads it.
enum class BattleBaseSkillType : int { ACTIVE = 1, PASSIVE = 2 };
