#pragma once
#include <optional>
#include <vector>

#include "model/GoodsInfo.h"
#include "model/MantisBaseInfo.h"
#include "model/ModelTypes.h"

// What opening an egg gave: the mantis added and the bonus mantis offered for a rewarded ad.
struct BreedEggResultInfo {
    std::vector<GoodsInfo> rewards;
    AdTipType adType = AdTipType::None;
    // Not owned until the player claims it.
    std::optional<MantisBaseInfo> doubleEggMantisInfo;
};
