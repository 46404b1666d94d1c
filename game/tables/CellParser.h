#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Strict readers for table cells and configuration values: a text that is not a number of the
// asked kind gives no value (the caller reports it). Lists inside cells are read elsewhere, leniently.
class CellParser {
  public:
    // Decimal integer; white space around it and a leading sign allowed.
    static std::optional<int32_t> Int(const std::string& text);
    static std::optional<int64_t> Long(const std::string& text);
    // Decimal number with '.' as the point, sign and exponent allowed.
    static std::optional<float> Float(const std::string& text);
    // Any number style (white space, either sign, parentheses, point, exponent, thousands separators,
    // currency sign), truncated toward zero: 1.9 gives 1, -2.5 gives -2, 1e3 gives 1000.
    static std::optional<int64_t> LongAnyStyle(const std::string& text);
    // True exactly for "true" in any letter case.
    static bool Bool(const std::string& text);
};
