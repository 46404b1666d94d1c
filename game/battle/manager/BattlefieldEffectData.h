#pragma once

// One battlefield effect of a chapter battle; "Waves and battlefield effects" gives it its fields.
struct BattlefieldEffectData {};
