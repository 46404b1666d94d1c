#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Small time, text and random helpers of the online services.
class ServiceUtils {
  public:
    // Device time, ms since 1970-01-01 UTC (the engine clock).
    static int64_t TimestampNow();
    // len characters drawn uniformly from "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678".
    static std::string RandomString(int len);
    // "yyyy-MM-dd HH:mm:ss" of the timestamp moved by offsetHour hours from UTC.
    static std::string FormatDateTime(int64_t timestampMs, int offsetHour);
    // The pieces of text between separators as integers; a piece that is not a number gives 0.
    static std::vector<int> ParseIntStrings(const std::string& text, char separator);
    static bool IsRealDate(int year, int month, int day);
    // Midnight UTC of the date, ms since 1970.
    static int64_t DateToUtcMs(int year, int month, int day);
};
