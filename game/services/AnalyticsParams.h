#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The named parameters of one analytics event, in the order they were added.
class AnalyticsParams {
  public:
    using Value = std::variant<std::string, int32_t, int64_t, float, bool>;

    AnalyticsParams& Add(std::string name, Value value);
    AnalyticsParams& Add(std::string name, const char* text) {
        return Add(std::move(name), std::string(text));
    }
    const std::vector<std::pair<std::string, Value>>& Items() const { return mItems; }
    // One JSON object, members in order; non-ASCII text as it is; floats always with a point.
    std::string ToJson() const;

  private:
    std::vector<std::pair<std::string, Value>> mItems;
};
