#pragma once
#include <cstdint>
#include <string>

// The client clock: the device clock (through the engine clock), not the network-corrected one.
class TimeHelper {
  public:
    // Milliseconds since 1970-01-01 UTC.
    static int64_t ClientNow();
    static int64_t Now() { return ClientNow(); }
    // Whole seconds since 1970-01-01 UTC.
    static int64_t ClientNowSeconds();
    // "mm:ss" of the minutes and seconds within the hour of `time` seconds (cut to whole first).
    static std::string ToTimeFormat(double time);
};
