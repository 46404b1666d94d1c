#pragma once
#include <cstdint>

// The trusted clock as the framework reads it. The network-time manager is its source while it
// exists; without a source nothing is trusted and the time is the device's.
class TrustedClock {
  public:
    class Source {
      public:
        virtual ~Source() = default;
        virtual int64_t TimestampNow() = 0;
        virtual bool IsWorldTimeSafe() = 0;
    };

    static void SetSource(Source* source);
    // Clears the source only when it is the one given, so a replaced source cannot clear its successor.
    static void ClearSource(Source* source);

    static int64_t TimestampNow();
    static bool IsWorldTimeSafe();
};
