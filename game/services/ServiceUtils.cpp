#include "services/ServiceUtils.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int64_t ServiceUtils::TimestampNow() {
    return engine::Clock::Current().NowMs();
}

std::string ServiceUtils::RandomString(int len) {
    static const std::string kChars = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
    std::string out;
    for (int i = 0; i < len; ++i)
        out += kChars[size_t(engine::Random::Instance().Range(0, int32_t(kChars.size())))];
    return out;
}

std::string ServiceUtils::FormatDateTime(int64_t timestampMs, int offsetHour) {
    const int64_t ms = timestampMs + int64_t(offsetHour) * 3600000;
    const int64_t days = FloorDiv(ms, 86400000);
    const int64_t secOfDay = (ms - days * 86400000) / 1000;
    int y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, int(secOfDay / 3600),
                  int(secOfDay / 60 % 60), int(secOfDay % 60));
    return text;
}

std::vector<int> ServiceUtils::ParseIntStrings(const std::string& text, char separator) {
    std::vector<int> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        char* rest = nullptr;
        const long value = std::strtol(piece.c_str(), &rest, 10);
        out.push_back(piece.empty() || *rest != '\0' ? 0 : int(value));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

bool ServiceUtils::IsRealDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

int64_t ServiceUtils::DateToUtcMs(int year, int month, int day) {
    return DaysFromCivil(year, month, day) * 86400000;
}
