#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "tables/TableTypes.h"

// The steps that the player model and its clock hand on to the rules: task progress, training events,
// the breeding statistics and egg laying. Each is the game's own rule unless a test replaces it, and
// does nothing while unset.
struct ModelHooks {
    static ModelHooks& Instance();
    ModelHooks();

    // Task progress of one counted event (task type, times, condition).
    std::function<void(TaskType, int64_t, int)> execTaskEvent;
    // Creates one pending training event (the game clock's training-event step).
    std::function<void()> addTrainEvent;
    // Up to `count` breeding-area mantis uids, highest final aptitude first (talent statistics).
    std::function<std::vector<int64_t>(int count)> mantisByFinialZiZhi;
    // Lays an egg of two owned mantises into a nest slot (egg laying, no callback).
    std::function<void(int64_t uid1, int64_t uid2, int slotIndex)> generateEgg;
};
