#pragma once
#include <cstdint>

// The panels of the main screen's bottom bar; button i of the bar belongs to the panel i + 1.
enum class UIName : int32_t { None = 0, Room = 1, MyMantis = 2, Sample = 3, Achievement = 4, Chapter = 5 };
