/*
 * Turns the collected parameters of an event into JSON text by hand. Add appends in call order and
 * ToJson visits each value with ValueText, which has one overload for each type the variant can
 * hold.
 */
#include "services/AnalyticsParams.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace {

std::string FloatText(float value) {
    // JSON has no NaN or infinity, so both become null.
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // Shortest form that reads back to the same float: 2 becomes 2.0, while 0.5 and 1e+05 stay as
    // they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

struct ValueText {
    std::string operator()(const std::string& v) const { return nlohmann::json(v).dump(); }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return FloatText(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
};

}  // namespace

AnalyticsParams& AnalyticsParams::Add(std::string name, Value value) {
    // Names are not checked, so a repeated one is written twice.
    mItems.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string AnalyticsParams::ToJson() const {
    std::string out = "{";
    for (size_t i = 0; i < mItems.size(); ++i) {
        if (i > 0) out += ',';
        out += nlohmann::json(mItems[i].first).dump() + ":" + std::visit(ValueText{}, mItems[i].second);
    }
    return out + "}";
}
