/*
 * Keeps the one replaceable clock that the program reads, and implements the system one.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

std::shared_ptr<Clock>& Slot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

// The slot may hold the last owner, so the reference should not be kept across an Install.
const Clock& Clock::Current() { return *Slot(); }

void Clock::Install(std::shared_ptr<Clock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    // Set by the first call, which therefore returns about 0.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

}  // namespace engine
