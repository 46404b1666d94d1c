#include "engine/core/Resettable.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

// A reset may touch a singleton for the first time, which registers its own reset: index loop,
// each reset copied before it runs.
void ResetAll() {
    for (size_t i = 0; i < Resets().size(); ++i) {
        auto reset = Resets()[i];
        reset();
    }
}

}  // namespace engine
