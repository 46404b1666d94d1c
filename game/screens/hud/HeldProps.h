#pragma once
#include <cstdint>
#include <string>

#include "model/UserModel.h"

// The held count of a prop; 0 when the player has none.
inline int64_t HeldProps(const std::string& propID) {
    const auto& props = UserModel::Instance().mProps;
    const auto it = props.find(propID);
    return it == props.end() ? 0 : it->second;
}
