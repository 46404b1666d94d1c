#pragma once
#include <cstdint>

#include "framework/Utils.h"
#include "services/WorldTimeManager.h"

// The trusted clock as the player model reads it. Without the world-time manager nothing is trusted
// and the time is the device's.
class TrustedTime {
  public:
    static int64_t TimestampNow() {
        WorldTimeManager* time = WorldTimeManager::Instance();
        return time ? time->TimestampNow() : Utils::TimestampNow();
    }
    static bool IsWorldTimeSafe() {
        WorldTimeManager* time = WorldTimeManager::Instance();
        return time && time->IsWorldTimeSafe();
    }
};
