#pragma once

// The feedback shown for gained goods: none, icons flying to the top bar, or an amount rising from
// where it was earned.
enum class ShowRewardEffectType : int { None = 0, Fly = 1, Slip = 2 };
