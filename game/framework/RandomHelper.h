#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

// Every random choice of the game goes through here, and from here through the engine's one random
// source (so a seed or a scripted queue decides every draw).
class RandomHelper {
  public:
    // [min, max): the upper bound is excluded.
    static int32_t RandomRange(int32_t min, int32_t max);
    // [min, max]: both bounds included.
    static float RandomRange(float min, float max);

    // One element at index RandomRange(min, max); a max of -1 means the list's count. An empty list
    // (or a draw outside the list) gives T's default.
    template <typename T>
    static T RandomItem(const std::vector<T>& list, int32_t min = 0, int32_t max = -1) {
        if (list.empty()) return T{};
        if (max == -1) max = static_cast<int32_t>(list.size());
        const int32_t index = RandomRange(min, max);
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return T{};
        return list[index];
    }

    // Draws a uniformly from [0, sum of weights] (both ends included) and walks the indices in order,
    // skipping zero weights: the first index whose weight is >= a wins, otherwise a drops by that
    // weight. So the first non-zero weight gets one ticket more than its weight. All zero: index 0.
    static int32_t RandomWeightsIndex(const std::vector<int32_t>& weightsList);

    // As RandomWeightsIndex, but zero weights are not skipped: a draw of 0 picks the first entry even
    // when its weight is 0. Lists of different lengths, or a walk that ends, give T's default.
    template <typename T>
    static T RandomItemByWeights(const std::vector<T>& list, const std::vector<int32_t>& weightsList) {
        return RandomItemByWeights(list, weightsList, engine::Random::Instance());
    }
    // The same draw from a given source (a battle's own generator).
    template <typename T>
    static T RandomItemByWeights(const std::vector<T>& list, const std::vector<int32_t>& weightsList,
                                 engine::Random& source) {
        if (list.size() != weightsList.size()) return T{};
        int64_t a = DrawUpToWeightSum(weightsList, source);
        for (size_t i = 0; i < list.size(); ++i) {
            if (weightsList[i] >= a) return list[i];
            a -= weightsList[i];
        }
        return T{};
    }

    // A new list with the elements in random order: each element in turn is inserted at an index drawn
    // from 0 to the current result's count, both included. The input is not changed.
    template <typename T>
    static std::vector<T> RandomSortList(const std::vector<T>& listT) {
        std::vector<T> result;
        result.reserve(listT.size());
        for (const T& item : listT) {
            const auto index = static_cast<size_t>(DrawInsertIndex(result.size()));
            result.insert(result.begin() + static_cast<std::ptrdiff_t>(index), item);
        }
        return result;
    }

  private:
    // Uniform in [0, sum], both ends included.
    static int64_t DrawUpToWeightSum(const std::vector<int32_t>& weights, engine::Random& source);
    // Uniform in [0, count], clamped into it (a scripted draw may lie outside).
    static size_t DrawInsertIndex(size_t count);
};
