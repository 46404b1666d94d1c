#pragma once
#include <any>
#include <string>

#include "battle/units/ExecutionParameters.h"

// The value of a farm action's start parameter, or the fallback when it is absent or of another type.
template <typename T>
T FarmExecutionParameter(const ExecutionParameters& parameters, const std::string& key, T fallback = T{}) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return fallback;
    const T* value = std::any_cast<T>(&found->second);
    return value ? *value : fallback;
}
