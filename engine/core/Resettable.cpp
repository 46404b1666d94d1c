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

void ResetAll() {
    for (auto& r : Resets()) r();
}

}  // namespace engine
