#pragma once
#include <functional>

// What the model asks of the guide: whether a guide step is running. The guide registers its answer
// with its components at start-up; while it is unset no step is running.
struct GuideHooks {
    static GuideHooks& Instance();

    std::function<bool()> isStepRunning;
};
