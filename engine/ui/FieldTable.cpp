/*
 * Holds the readers behind field binding that need no template parameters: alignments, float
 * lists, ranged integers and object paths. They check the JSON type before converting and report a
 * failure as text, with an empty text meaning success.
 */
#include "engine/ui/FieldTable.h"

#include <cstdint>

namespace engine::field_detail {

std::string ReadTextAlign(TextAlign& out, const nlohmann::json& v) {
    static const char* kNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    if (v.is_string())
        for (int i = 0; i < 9; ++i)
            if (v.get<std::string>() == kNames[i]) {
                // The index becomes the enum value, so the names must stay in the order of
                // TextAlign's members.
                out = static_cast<TextAlign>(i);
                return {};
            }
    return "expects an alignment (UpperLeft ... LowerRight)";
}

// Writes count consecutive floats from out; callers pass a struct's first component, so its
// members must lie in list order.
std::string ReadFloats(float* out, size_t count, const nlohmann::json& v) {
    if (!v.is_array() || v.size() != count) return "expects a list of " + std::to_string(count) + " numbers";
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number()) return "expects a list of " + std::to_string(count) + " numbers";
        out[i] = v[i].get<float>();
    }
    return {};
}

std::string ReadInRange(int64_t& out, const nlohmann::json& v, int64_t first, int64_t last) {
    if (!v.is_number_integer()) return "expects an integer";
    const std::string range = "out of its range " + std::to_string(first) + " to " + std::to_string(last);
    // An unsigned value past the signed ones is past every range.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return "is " + std::to_string(v.get<uint64_t>()) + ", " + range;
    const int64_t value = v.get<int64_t>();
    // Both ends are allowed: for 0 to 2, the value 3 gives "is 3, out of its range 0 to 2" and out
    // stays untouched.
    if (value < first || value > last) return "is " + std::to_string(value) + ", " + range;
    out = value;
    return {};
}

GameObject* ResolvePath(const nlohmann::json& v, const BindContext& ctx, std::string& error) {
    if (!v.is_string()) {
        error = "expects a path";
        return nullptr;
    }
    const std::string path = v.get<std::string>();
    // An empty path means the template's root itself.
    GameObject* object = path.empty() ? ctx.root : ctx.root->Find(path);
    if (!object) error = "path " + path + " does not resolve";
    return object;
}

}  // namespace engine::field_detail
