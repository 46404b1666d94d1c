/*
 * Forwards draws to the engine's shared random source and builds weighted picks and insert
 * positions on them.
 */
#include "framework/RandomHelper.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"

int32_t RandomHelper::RandomRange(int32_t min, int32_t max) {
    return engine::Random::Instance().Range(min, max);
}

float RandomHelper::RandomRange(float min, float max) {
    return engine::Random::Instance().Range(min, max);
}

// With weights {2, 0, 3} the draw is 0 to 5: 0 to 2 gives index 0; 3 to 5 drops to 1 to 3, passes
// the zero and gives index 2. With {0, 5} a draw of 0 gives index 1, thanks to the skip.
int32_t RandomHelper::RandomWeightsIndex(const std::vector<int32_t>& weightsList) {
    int64_t a = DrawUpToWeightSum(weightsList, engine::Random::Instance());
    for (size_t i = 0; i < weightsList.size(); ++i) {
        const int32_t weight = weightsList[i];
        if (weight == 0) continue;
        if (weight >= a) return static_cast<int32_t>(i);
        a -= weight;
    }
    return 0;
}

int64_t RandomHelper::DrawUpToWeightSum(const std::vector<int32_t>& weights, engine::Random& source) {
    // Summed in 64 bits, so large weights cannot overflow before the clamp.
    int64_t sum = 0;
    for (int32_t w : weights) sum += w;
    // The draw's upper bound (sum + 1) must stay a 32-bit int.
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max() - 1);
    return source.Range(0, static_cast<int32_t>(sum + 1));
}

size_t RandomHelper::DrawInsertIndex(size_t count) {
    const int32_t drawn = RandomRange(0, static_cast<int32_t>(count + 1));
    return std::min(static_cast<size_t>(std::max(drawn, 0)), count);
}
