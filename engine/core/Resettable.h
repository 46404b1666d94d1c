#pragma once
#include <functional>

namespace engine {

// Singletons and static caches register how to return to their first state; the test harness
// calls ResetAll before each test so no test sees another's state.
void RegisterReset(std::function<void()> reset);
void ResetAll();

}  // namespace engine
