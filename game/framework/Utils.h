#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/RandomHelper.h"

// Lenient parsing of table cells, calendar arithmetic on timestamps, and small text and list helpers.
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

    // A calendar date and time of day, in no time zone of its own.
    using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

    // Milliseconds since 1970-01-01 UTC of the device clock.
    static int64_t TimestampNow();
    // The device clock's UTC date and time plus offsetHour hours.
    static DateTime DateTimeNow(int32_t offsetHour);
    // The timestamp of (time - offsetHour hours), the date taken as UTC.
    static int64_t DateTimeToTimestamp(DateTime time, int32_t offsetHour);
    static DateTime TimestampToDateTime(int64_t timestamp, int32_t offsetHour);
    static DateTime TimestampToUtcDateTime(int64_t timestamp);
    // At the device zone's standard offset in whole hours (daylight saving not applied).
    static DateTime TimestampToLocalDateTime(int64_t timestamp);
    // Calendar days from the date of time2 to the date of time1, both taken at UTC + offsetHour.
    static int64_t GetDaysInterval(int64_t time1, int64_t time2, int32_t offsetHour);
    // Days at UTC+8, whatever the device's zone: the game's day boundary is 16:00 UTC.
    static int64_t GetLocalDaysInterval(int64_t time1, int64_t time2);
    static int64_t GetUtcDaysInterval(int64_t time1, int64_t time2);
    // The device's local time now, written with a date pattern such as "yyyy-MM-dd HH:mm:ss" (runs of y, M,
    // d, H, h, m, s, f and t as in the common custom date formats; quoted text and \x are literal).
    static std::string DateTimeFormat(std::string_view strFormat);
    // "hh:mm:ss" of t seconds; the hours grow past two digits (360000 gives "100:00:00").
    static std::string GetTimeHMS(int64_t t);
    // "mm:ss" of the minutes and seconds of t within its hour.
    static std::string GetTimeMS(int64_t t);

    // `len` characters drawn uniformly from a 48-character set without look-alikes.
    static std::string RandomString(int32_t len);

    // The MD5 digest of the text's ASCII bytes (each character outside ASCII counts as "?") as 32
    // upper-case hex digits; the empty text for the empty text.
    static std::string MD5(std::string_view input);

    template <typename T>
    static std::vector<T> RandomSortList(const std::vector<T>& listT) {
        return RandomHelper::RandomSortList(listT);
    }
};
