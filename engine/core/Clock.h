#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

// Wall-clock time for the whole program. Nothing reads the system clock except through here;
// tests install a ManualClock.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t NowMs() const = 0;
    // Seconds since an arbitrary start, never going back.
    virtual double MonotonicSeconds() const = 0;

    static const Clock& Current();
    // Installs a clock; null restores the system clock.
    static void Install(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
  public:
    int64_t NowMs() const override;
    double MonotonicSeconds() const override;
};

// Read from worker threads too (network-time workers), so its values are atomic.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(int64_t nowMs = 1767225600000) : mNowMs(nowMs) {}
    int64_t NowMs() const override { return mNowMs; }
    double MonotonicSeconds() const override { return mMonotonic; }
    void SetNowMs(int64_t ms) { mNowMs = ms; }
    void AdvanceMs(int64_t ms) {
        mNowMs += ms;
        mMonotonic = mMonotonic + ms / 1000.0;
    }

  private:
    std::atomic<int64_t> mNowMs;
    std::atomic<double> mMonotonic = 0;
};

}  // namespace engine
