#pragma once
#include <cstdint>
#include <iterator>
#include <vector>

#include "framework/RandomHelper.h"

// A row of a keyed table drawn by one integer weight column (zero weights never win unless all are
// zero, then the first row does); null for an empty table.
template <class Container, class Record>
const Record* WeightedRow(const Container& rows, int32_t Record::*weight) {
    if (rows.empty()) return nullptr;
    std::vector<int32_t> weights;
    for (const auto& entry : rows) weights.push_back(entry.second.*weight);
    auto it = rows.begin();
    std::advance(it, RandomHelper::RandomWeightsIndex(weights));
    return &it->second;
}
