#pragma once

// One wave of a chapter battle; "Waves and battlefield effects" gives it its fields.
struct BattleWaveData {};
