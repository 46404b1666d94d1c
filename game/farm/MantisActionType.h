#pragma once

// What a farm creature is doing; its executions set it back to Nothing when they end.
enum class MantisActionType : int {
    Nothing = 1,
    Saunter = 2,
    Exit = 3,
    Breed = 4,
    Gold = 5,
    Eat = 6,
    Fear = 7,
    Love = 8,
    Hunger = 9,
    Fun = 10,
    StatusSleep = 10001,
};
