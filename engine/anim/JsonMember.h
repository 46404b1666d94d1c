#pragma once
#include <nlohmann/json.hpp>

namespace engine::anim_json {

// A member of a JSON object, or an empty value of the kind wanted when it is absent (iterating a
// temporary default would outlive it).
inline const nlohmann::json& Member(const nlohmann::json& j, const char* key, const nlohmann::json& empty) {
    const auto it = j.find(key);
    return it == j.end() ? empty : *it;
}
inline const nlohmann::json kNoObject = nlohmann::json::object();
inline const nlohmann::json kNoArray = nlohmann::json::array();

}  // namespace engine::anim_json
