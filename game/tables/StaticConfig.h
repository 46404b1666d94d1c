#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Config_t {
    std::string Key;
    std::string Value;
    std::string Description;

    TABLE_COLUMNS(Key, Value, Description)
};

// Its rows are counted: readers asking every second keep what they read (see CountedStaticTable).
class StaticConfig : public CountedStaticTable<Static_Config_t, &Static_Config_t::Key> {
  public:
    StaticConfig() : CountedStaticTable("Config") {}

    // The value of the key, or an empty text when the key is missing.
    std::string GetDataById(const std::string& id) const;
    // Typed reads: a missing or empty value gives 0 or an empty list; a malformed number throws
    // std::invalid_argument naming the key (values are parsed on every call).
    int32_t GetIntDataById(const std::string& id) const;
    int64_t GetLongDataById(const std::string& id) const;
    float GetFloatDataById(const std::string& id) const;
    std::vector<int32_t> GetIntArrayDataById(const std::string& id) const;
    std::vector<int64_t> GetLongArrayDataById(const std::string& id) const;
    std::vector<float> GetFloatArrayDataById(const std::string& id) const;
    std::vector<std::string> GetStringArrayDataById(const std::string& id) const;
};
