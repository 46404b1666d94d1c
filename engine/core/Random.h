#pragma once
#include <cstdint>
#include <deque>

namespace engine {

// The one random source of the program. An integer range excludes its upper bound, a float range
// includes both. The generator is our own (xoshiro128**), so a seed gives the same draws on every
// machine and standard library. Tests seed it or queue exact results.
class Random {
public:
    static Random& Instance();
    // Back to a fixed default seed with an empty script (test harness, before each test).
    static void ResetInstance();

    void Seed(uint64_t seed);
    // Queues exact results: each later draw (int or float) takes the next queued value instead of
    // drawing; an int draw takes it truncated. Out-of-range values are returned as given.
    void Script(std::initializer_list<double> values);
    void ClearScript() { mScript.clear(); }
    bool HasScript() const { return !mScript.empty(); }

    // [min, max) for integers; returns min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // [min, max] for floats.
    float Range(float min, float max);
    // [0, 1] inclusive.
    float Value();

private:
    uint32_t Next();
    uint32_t mState[4] = {};
    std::deque<double> mScript;
};

}  // namespace engine
