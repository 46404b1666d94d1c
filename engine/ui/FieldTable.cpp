#include "engine/ui/FieldTable.h"

namespace engine::field_detail {

std::string ReadTextAlign(TextAlign& out, const nlohmann::json& v) {
    static const char* kNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    if (v.is_string())
        for (int i = 0; i < 9; ++i)
            if (v.get<std::string>() == kNames[i]) {
                out = static_cast<TextAlign>(i);
                return {};
            }
    return "expects an alignment (UpperLeft ... LowerRight)";
}

std::string ReadFloats(float* out, size_t count, const nlohmann::json& v) {
    if (!v.is_array() || v.size() != count) return "expects a list of " + std::to_string(count) + " numbers";
    for (size_t i = 0; i < count; ++i) {
        if (!v[i].is_number()) return "expects a list of " + std::to_string(count) + " numbers";
        out[i] = v[i].get<float>();
    }
    return {};
}

GameObject* ResolvePath(const nlohmann::json& v, const BindContext& ctx, std::string& error) {
    if (!v.is_string()) {
        error = "expects a path";
        return nullptr;
    }
    const std::string path = v.get<std::string>();
    GameObject* object = path.empty() ? ctx.root : ctx.root->Find(path);
    if (!object) error = "path " + path + " does not resolve";
    return object;
}

}  // namespace engine::field_detail
