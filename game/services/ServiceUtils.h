#pragma once
#include <cstdint>
#include <string>

// Date helpers of the online services.
class ServiceUtils {
  public:
    // "yyyy-MM-dd HH:mm:ss" of the timestamp moved by offsetHour hours from UTC.
    static std::string FormatDateTime(int64_t timestampMs, int offsetHour);
    static bool IsRealDate(int year, int month, int day);
    // Midnight UTC of the date, ms since 1970.
    static int64_t DateToUtcMs(int year, int month, int day);
};
