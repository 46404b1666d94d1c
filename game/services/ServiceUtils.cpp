/*
 * Converts between millisecond timestamps, printable text and calendar dates with the std::chrono
 * calendar types.
 */
#include "services/ServiceUtils.h"

#include <chrono>
#include <cstdio>

#include "framework/Utils.h"

namespace {

std::chrono::year_month_day Date(int year, int month, int day) {
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                       std::chrono::day{unsigned(day)}};
}

}  // namespace

std::string ServiceUtils::FormatDateTime(int64_t timestampMs, int offsetHour) {
    using namespace std::chrono;
    const auto time = Utils::TimestampToDateTime(timestampMs, offsetHour);
    // Floor rounds towards the earlier day even before 1970, so time - day is never negative and
    // the clock fields stay in range.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

bool ServiceUtils::IsRealDate(int year, int month, int day) {
    // The range tests come first because chrono's month and day need not keep large numbers
    // intact. Then ok() checks the month's length: 2024-02-29 passes, 2023-02-29 fails.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && Date(year, month, day).ok();
}

// Expects a date that IsRealDate accepts; 1970-01-02 gives 86400000.
int64_t ServiceUtils::DateToUtcMs(int year, int month, int day) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(sys_days(Date(year, month, day)).time_since_epoch()).count();
}
