#pragma once

// The three stages of one skill use: wind-up, execute, recovery.
enum class BattleBaseSkillState : int { BEHIND_SHAKE = 1, EXECUTE = 2, AFTER_SHAKE = 3 };
