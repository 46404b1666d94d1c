#pragma once

// How a setting grows with the skill level: not at all, by a step per level above 1, or by a factor
// per level above 1.
enum class FormulaType : int { None = 0, Addition = 1, Multiplication = 2 };
