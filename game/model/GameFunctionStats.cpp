#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

std::optional<float> GameFunction::GetStrengthValue(StrengthType type) {
    const auto& levels = UserModel::Instance().mStrengthInfos;
    const auto it = levels.find(type);
    const int level = it == levels.end() ? 0 : it->second;
    const Static_StrengthenLevel_t* row = StaticDataInterface::StrengthenLevel.GetStrength(type, level);
    if (!row) return std::nullopt;
    return row->ATRValue;
}

bool GameFunction::FoodCountIsMax() {
    const std::optional<float> limit = GetStrengthValue(StrengthType::FoodLimit);
    return !limit || *limit <= static_cast<float>(UserModel::Instance().mFoodCount);
}
