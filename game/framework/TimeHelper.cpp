/*
 * Reads the engine clock and derives seconds and text from it.
 */
#include "framework/TimeHelper.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "framework/Utils.h"

int64_t TimeHelper::ClientNow() {
    return engine::Clock::Current().NowMs();
}

int64_t TimeHelper::ClientNowSeconds() {
    using namespace std::chrono;
    // Floor rounds down even before 1970: -1 ms gives -1 s, not 0.
    return floor<seconds>(milliseconds(ClientNow())).count();
}

std::string TimeHelper::ToTimeFormat(double time) {
    return Utils::GetTimeMS(static_cast<int64_t>(time));
}
