#pragma once
#include <utility>

#include "battle/units/ExecutionParameters.h"

// The parameter bag of one event fired on a unit. Every skill the event fires gets the same bag,
// so a later skill sees the "MoveDir" and "TargetEnemy" an earlier one added.
class TriggerData {
  public:
    TriggerData() = default;
    explicit TriggerData(ExecutionParameters parameters) : mParameters(std::move(parameters)) {}

    void Init() {}
    ExecutionParameters& Parameters() { return mParameters; }
    const ExecutionParameters& Parameters() const { return mParameters; }

    ExecutionParameters mParameters;
};
