#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Number lists parsed from design-table cells, kept while the cell's text stays the same, so the
// statistics of many mantises do not parse the same cells again and again.
class ParsedListCache {
  public:
    // A ";"-separated cell read leniently.
    static const std::vector<float>& Floats(const std::string& cell);
    static const std::vector<int32_t>& Ints(const std::string& cell);
    // A "Config" list read by its strict getter; empty for a missing key.
    static const std::vector<float>& ConfigFloats(const std::string& key);
};
