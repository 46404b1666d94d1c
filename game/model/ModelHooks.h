#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "tables/TableTypes.h"

// Steps of the player model whose rules arrive with later features: task progress, training events,
// the breeding statistics and egg laying. Each does nothing while it is unset.
struct ModelHooks {
    static ModelHooks& Instance();
    ModelHooks();

    // Task progress of one counted event (task type, times, condition); the game's task progress
    // unless a test replaces it.
    std::function<void(TaskType, int64_t, int)> execTaskEvent;
    // Creates one pending training event (the game clock's training-event step).
    std::function<void()> addTrainEvent;
    // Up to `count` breeding-area mantis uids, highest final aptitude first (talent statistics).
    std::function<std::vector<int64_t>(int count)> mantisByFinialZiZhi;
    // Lays an egg of two owned mantises into a nest slot (egg laying, no callback).
    std::function<void(int64_t uid1, int64_t uid2, int slotIndex)> generateEgg;
};
