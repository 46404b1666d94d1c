#pragma once
#include <optional>
#include <vector>

#include "model/GoodsInfo.h"

// One play of the three-cup shell game, decided before the dialog animates it. Never saved.
struct SanXianGuiDongInfo {
    int times = 0;                 // shuffle moves
    float speed = 0;               // factor on the dialog's own move time
    std::vector<int> actionTypes;  // one move kind per shuffle, from 1
    // Exactly three cups in order, each one slot; the empty cup holds no goods.
    std::vector<std::optional<GoodsInfo>> goodsList;
};
