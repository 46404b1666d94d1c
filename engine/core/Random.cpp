/*
 * Gives integer and float draws from one shared generator, created and seeded on first use. Both
 * ranges take a queued scripted value first, and only without one do they advance the four-word
 * state.
 */
#include "engine/core/Random.h"

#include <memory>

namespace engine {
namespace {

constexpr uint64_t kDefaultSeed = 0x6d616e746973ULL;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, as a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::unique_ptr<Random>& Slot() {
    static std::unique_ptr<Random> instance;
    return instance;
}

}  // namespace

Random& Random::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<Random>();
        slot->Seed(kDefaultSeed);
    }
    return *slot;
}

void Random::ResetInstance() {
    Instance().Seed(kDefaultSeed);
    Instance().ClearScript();
}

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // Each call advances x, so the two results differ and fill all four state words.
    uint64_t a = SplitMix(x), b = SplitMix(x);
    mState[0] = static_cast<uint32_t>(a);
    mState[1] = static_cast<uint32_t>(a >> 32);
    mState[2] = static_cast<uint32_t>(b);
    mState[3] = static_cast<uint32_t>(b >> 32);
}

void Random::Script(std::initializer_list<double> values) { mScript.insert(mScript.end(), values); }

uint32_t Random::Next() {
    const uint32_t result = Rotl(mState[1] * 5, 7) * 9;
    const uint32_t t = mState[1] << 9;
    mState[2] ^= mState[0];
    mState[3] ^= mState[1];
    mState[1] ^= mState[2];
    mState[0] ^= mState[3];
    mState[2] ^= t;
    mState[3] = Rotl(mState[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // Taken before the bounds are looked at, and the generator state stays untouched.
    if (!mScript.empty()) {
        const double v = mScript.front();
        mScript.pop_front();
        return static_cast<int32_t>(v);
    }
    if (max <= min) return min;
    // Widened before subtracting, because the full int32 span would overflow 32 bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-shift: unbiased enough for game rolls and identical everywhere.
    const uint64_t scaled = (static_cast<uint64_t>(Next()) * span) >> 32;
    // For Range(10, 16) the span is 6; a draw of 0x80000000 scales to 3 and returns 13.
    return static_cast<int32_t>(min + static_cast<int64_t>(scaled));
}

float Random::Range(float min, float max) {
    if (!mScript.empty()) {
        const double v = mScript.front();
        mScript.pop_front();
        return static_cast<float>(v);
    }
    // A float holds 24 bits exactly, and dividing by the largest such value lets t reach 1.
    const float t = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
