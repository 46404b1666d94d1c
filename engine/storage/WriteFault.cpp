#include "engine/storage/WriteFault.h"

#include <atomic>

#include "engine/core/Resettable.h"

namespace engine {
namespace {

// Read on the background writer's thread as well.
std::atomic<int>& Fault() {
    static std::atomic<int> fault{0};
    static const bool registered = [] {
        RegisterReset([] { fault = 0; });
        return true;
    }();
    (void)registered;
    return fault;
}

}  // namespace

void WriteFault::Set(int errorNumber) {
    Fault() = errorNumber;
}

int WriteFault::Current() {
    return Fault();
}

}  // namespace engine
