#pragma once

// The kind of a blow, carried in its hurt record; no battle rule reads it.
enum class AttackType : int { NONE = 0, PHYSICS = 1, MAGIC = 2, TRUTH = 3 };
