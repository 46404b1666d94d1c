#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/RandomHelper.h"

// Lenient parsing of table cells, and small text and list helpers.
//
// A cell is a number only when the whole text is an optional sign, ASCII digits, at most one point
// and digits, with at least one digit; nothing is trimmed. Anything else reads as 0. Whole numbers
// pass through a 32-bit float, so the tables see the float grid above 16 777 216.
class Utils {
  public:
    // Matches "^[+-]?\d*[.]?\d*$" over the whole text (the empty text matches).
    static bool IsNumeric(std::string_view value);
    // Contains a character from U+4E00 to U+9FA5.
    static bool HasChinese(std::string_view str);

    // The text read as a 32-bit float, then truncated toward zero and clamped to the int range.
    static int32_t IntParseByString(std::string_view str);
    // The text read as a decimal number, rounded to the nearest 32-bit float.
    static float FloatParseByString(std::string_view str);
    // The whole part of the text read exactly (a fraction is dropped), clamped to the 64-bit range.
    static int64_t LongParseByString(std::string_view str);

    // Splits at every separator, keeping empty pieces ("1;;2" has three); the empty text gives none.
    static std::vector<std::string> ParseStrings(std::string_view szString, char split);
    // The same, each piece read by the lenient parser of its type (a bad piece becomes 0).
    static std::vector<int32_t> ParseIntStrings(std::string_view szString, char split);
    static std::vector<float> ParseFloatStrings(std::string_view szString, char split);
    static std::vector<int64_t> ParseLongStrings(std::string_view szString, char split);

    // One piece of the parsed list, chosen uniformly; an empty list gives the default.
    static std::string GetRandomCharByString(std::string_view szString, char split);
    static int32_t GetRandomIntByString(std::string_view szString, char split);
    static float GetRandomFloatByString(std::string_view szString, char split);
    static int64_t GetRandomLongByString(std::string_view szString, char split);

    // `len` characters drawn uniformly from a 48-character set without look-alikes.
    static std::string RandomString(int32_t len);

    template <typename T>
    static std::vector<T> RandomSortList(const std::vector<T>& listT) {
        return RandomHelper::RandomSortList(listT);
    }
};
