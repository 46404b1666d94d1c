#pragma once
#include <cstdint>

#include "engine/ui/EnumRange.h"

// What a red dot on a main-screen button stands for; chosen per dot in the template.
enum class RedType : int32_t {
    None = 0,
    MainTask = 1,
    SevenTask = 2,
    HangUp = 3,
    SignIn = 4,
    HandBook = 5,
    EquipmentUp = 6,
    Achievement = 7,
    Speciment = 8,
    GoOut = 9,
    SanXian = 10,
    Occupy = 11,
    HeroMantis = 12,
    MysteriousCocoon = 13,
};

template <>
struct engine::EnumRange<RedType> : engine::EnumBounds<RedType::None, RedType::MysteriousCocoon> {};
