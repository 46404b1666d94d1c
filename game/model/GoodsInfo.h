#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "model/HeroMantisBaseInfo.h"
#include "model/MantisBaseInfo.h"
#include "model/ModelTypes.h"
#include "model/SavedFields.h"

// Goods granted, shown or priced; a mantis or hero goods carries its record.
struct GoodsInfo {
    GoodsType type = GoodsType::None;
    std::string ID;  // prop id, species id or hero id
    int64_t count = 0;
    std::optional<MantisBaseInfo> mantisInfo;
    int64_t mantisIndex = 0;  // the owned mantis's running number
    std::optional<HeroMantisBaseInfo> heroMantisInfo;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("type", self.type);
        visit("ID", self.ID);
        visit("count", self.count);
        visit("mantisInfo", self.mantisInfo);
        visit("mantisIndex", self.mantisIndex);
        visit("heroMantisInfo", self.heroMantisInfo);
    }
};
