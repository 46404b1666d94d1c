/*
 * Turns table text into numbers and lists, timestamps into shifted calendar dates and formatted
 * text, and strings into MD5 digests. The number parsers share one gate, the numeric pattern plus
 * a digit check, and then strip the sign before converting, so bad text becomes 0 and never an
 * error. List parsers split first and run the matching single-value parser on each piece, and the
 * random pickers draw from those lists. Readings of the present time go through TimestampNow.
 * Apart from the time zone data of the C library, the functions here keep no state between calls.
 */
#include "framework/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Clock.h"
#include "framework/ByteHelper.h"
#include "framework/MD5Helper.h"

namespace {

bool IsAsciiDigit(char c) {
    // A plain range test gives the same answer in every locale and accepts negative char values,
    // which the C function isdigit does not.
    return c >= '0' && c <= '9';
}

// A text the lenient parsers accept: the numeric pattern with at least one digit.
bool IsParsableNumber(std::string_view s) {
    if (!Utils::IsNumeric(s)) return false;
    // The pattern alone also matches "", "+" and ".", which hold no number, so one digit is
    // required as well.
    for (char c : s)
        if (IsAsciiDigit(c)) return true;
    return false;
}

// Splits off a leading sign; returns true for a minus.
bool TakeSign(std::string_view& s) {
    // The view is taken by reference and shortened for the caller: "-12" becomes "12" and returns
    // true, "+12" becomes "12" and returns false.
    if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
    const bool negative = s[0] == '-';
    s.remove_prefix(1);
    return negative;
}

// Next code point of UTF-8 text; a malformed byte is returned as itself and skipped.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    // Needs i < s.size(). It moves i by at least one byte, so a loop over the text always ends.
    const auto lead = static_cast<unsigned char>(s[i++]);
    // The lead byte tells how many continuation bytes follow. A stray continuation byte (0x80 to
    // 0xBF) gets 0 here and is returned as itself.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    for (; extra > 0 && i < s.size(); --extra, ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The index stays on the byte that broke the sequence, so the next call reads that byte as
        // a new lead.
        if ((c & 0xC0) != 0x80) return lead;
        // Each continuation byte adds six bits: E4 B8 AD starts as 4, becomes 0x138 and ends as
        // 0x4E2D.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Bytes still owed here mean the text ended inside a character.
    return extra > 0 ? lead : cp;
}

// The text as a UTF-16 text would encode to ASCII: one "?" per UTF-16 unit outside ASCII.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        // A malformed byte comes back as 0x80 or more and so counts as one "?". Code points from
        // 0x10000 up take a surrogate pair in UTF-16, hence two.
        if (cp < 0x80)
            ascii += static_cast<char>(cp);
        else
            ascii.append(cp >= 0x10000 ? 2 : 1, '?');
    }
    return ascii;
}

// Keeps the order and number of the pieces, so positions in the result match positions in the
// text. The parser is a template argument and is fixed at compile time.
template <typename T, T (*Parse)(std::string_view)>
std::vector<T> ParseList(std::string_view text, char split) {
    std::vector<T> result;
    for (const auto& piece : Utils::ParseStrings(text, split)) result.push_back(Parse(piece));
    return result;
}

using std::chrono::days;
using std::chrono::hours;
using std::chrono::milliseconds;

// The whole number with at least `width` digits after its sign (-5 at width 2 is "-05").
std::string PadNumber(int64_t value, int width) {
    // Negating as unsigned is defined even for the lowest int64_t, whose magnitude does not fit
    // the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // The comparison also protects the unsigned subtraction, which would wrap to a huge count for
    // digits longer than the width.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// The length of the run of `c` starting at i.
size_t RunLength(std::string_view s, size_t i) {
    // Starts at 1 because the character at i belongs to its own run; i must be inside the text.
    size_t n = 1;
    while (i + n < s.size() && s[i + n] == s[i]) ++n;
    return n;
}

// Writes one run of a pattern letter. The month and weekday fields index the name tables directly,
// so tm must hold a normalised date (months 0 to 11, weekdays 0 to 6).
std::string FormatField(char letter, size_t run, const std::tm& tm, int millis) {
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    // Runs longer than two add no more zeros: "HHHH" writes the same as "HH".
    const int width = static_cast<int>(std::min<size_t>(run, 2));
    // On a 12-hour clock both midnight and noon read 12, while 15 reads 3.
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    switch (letter) {
        case 'y': {
            const int year = tm.tm_year + 1900;
            // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005"; a five-letter run
            // pads to "02005".
            return run <= 2 ? PadNumber(year % 100, static_cast<int>(run))
                            : PadNumber(year, static_cast<int>(run));
        }
        case 'M':
            // Three letters give the first three characters of the name, four or more the full
            // name.
            if (run >= 3) return std::string(kMonths[tm.tm_mon]).substr(0, run == 3 ? 3 : std::string::npos);
            return PadNumber(tm.tm_mon + 1, width);
        case 'd':
            if (run >= 3) return std::string(kDays[tm.tm_wday]).substr(0, run == 3 ? 3 : std::string::npos);
            return PadNumber(tm.tm_mday, width);
        case 'H':
            return PadNumber(tm.tm_hour, width);
        case 'h':
            return PadNumber(hour12, width);
        case 'm':
            return PadNumber(tm.tm_min, width);
        case 's':
            return PadNumber(tm.tm_sec, width);
        case 'f':
            // The run counts digits of the fraction, cut and not rounded: 7 ms is "00" for "ff"
            // and "00700" for "fffff".
            return (PadNumber(millis, 3) + std::string(run, '0')).substr(0, run);
        case 't':
            return std::string(tm.tm_hour < 12 ? "AM" : "PM").substr(0, std::min<size_t>(run, 2));
        default:
            return {};
    }
}

// Walks the pattern once, taking an escape, a quoted part, a run of one field letter or a single
// literal at each step. Escapes and quotes are tested before letters, so field letters inside them
// stay text.
std::string FormatDate(const std::tm& tm, int millis, std::string_view pattern) {
    static constexpr std::string_view kFields = "yMdHhmsft";
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A backslash at the very end has nothing to escape and is written as it is.
        if (c == '\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
        } else if (c == '\'' || c == '"') {
            // Without a closing quote the rest of the pattern is literal. The index then passes
            // the end, which stops the loop.
            const size_t close = std::min(pattern.find(c, i + 1), pattern.size());
            out += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (kFields.find(c) != std::string_view::npos) {
            const size_t run = RunLength(pattern, i);
            out += FormatField(c, run, tm, millis);
            i += run;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Whole hours of the device zone's standard offset from UTC (truncated toward zero).
int32_t StandardOffsetHours() {
    // tzset fills the global timezone with the seconds west of UTC, hence the minus: UTC+8 is
    // stored as -28800 and gives 8.
    tzset();
    return static_cast<int32_t>(-timezone / 3600);
}

}  // namespace

bool Utils::IsNumeric(std::string_view value) {
    size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
    while (i < value.size() && IsAsciiDigit(value[i])) ++i;
    if (i < value.size() && value[i] == '.') ++i;
    while (i < value.size() && IsAsciiDigit(value[i])) ++i;
    // Every part before this is optional, so only leftover text fails: "1.2.3" stops at its second
    // point and "1e5" at the letter.
    return i == value.size();
}

bool Utils::HasChinese(std::string_view str) {
    for (size_t i = 0; i < str.size();) {
        const char32_t cp = NextCodePoint(str, i);
        // A malformed byte is returned as a value below 0x100 and can't fall in this range.
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    }
    return false;
}

// The sign is removed first because from_chars rejects a leading plus, and it is put back on the
// result.
float Utils::FloatParseByString(std::string_view str) {
    if (!IsParsableNumber(str)) return 0;
    const bool negative = TakeSign(str);
    float value = 0;
    const auto [end, error] =
        std::from_chars(str.data(), str.data() + str.size(), value, std::chars_format::fixed);
    // from_chars leaves value untouched when the number is out of range, so overflow and underflow
    // must be told apart from the text.
    if (error == std::errc::result_out_of_range) {
        // Only a huge whole part overflows; a fraction that small rounds to zero.
        const bool huge = str.find_first_of("123456789") < str.find('.');
        value = huge ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return negative ? -value : value;
}

int32_t Utils::IntParseByString(std::string_view str) {
    // Up to seven plain digits read as a float exactly, so they are summed directly: gates and
    // counts are read this way every second.
    constexpr size_t kExactDigits = 7;
    // The largest such number, 9999999, is below 2^24, so this path and the float path agree.
    // Signs, points and longer texts go through the float, where "16777217" becomes 16777216.
    if (!str.empty() && str.size() <= kExactDigits && std::all_of(str.begin(), str.end(), IsAsciiDigit)) {
        int32_t whole = 0;
        for (char c : str) whole = whole * 10 + (c - '0');
        return whole;
    }
    const float value = FloatParseByString(str);
    constexpr float kLimit = 2147483648.0f;  // 2^31, exactly representable
    // Casting a float outside the int range is undefined, so both ends are clamped first. 2^31
    // itself is too large but -2^31 fits, hence >= here and < below; infinity is caught too.
    if (value >= kLimit) return std::numeric_limits<int32_t>::max();
    if (value < -kLimit) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t Utils::LongParseByString(std::string_view str) {
    if (!IsParsableNumber(str)) return 0;
    const bool negative = TakeSign(str);
    // When there is no point, find returns npos and the whole text is kept. A text such as ".5"
    // leaves nothing and reads as 0.
    const std::string_view whole = str.substr(0, str.find('.'));
    if (whole.empty()) return 0;
    // Read the magnitude as unsigned so that the most negative value still fits.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);
    // The negative side reaches one further: 2^63 against 2^63 - 1.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    // The error needs its own test because magnitude is still 0 when the digits overflow 64 bits.
    if (error == std::errc::result_out_of_range || magnitude > limit) magnitude = limit;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

// The pieces are copies and don't depend on the text passed in.
std::vector<std::string> Utils::ParseStrings(std::string_view szString, char split) {
    std::vector<std::string> pieces;
    if (szString.empty()) return pieces;
    size_t start = 0;
    for (size_t at = szString.find(split); at != std::string_view::npos; at = szString.find(split, start)) {
        pieces.emplace_back(szString.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is always added, so "1;" gives "1" and an empty piece, and
    // a text without separators gives itself.
    pieces.emplace_back(szString.substr(start));
    return pieces;
}

std::vector<int32_t> Utils::ParseIntStrings(std::string_view szString, char split) {
    return ParseList<int32_t, &Utils::IntParseByString>(szString, split);
}

std::vector<float> Utils::ParseFloatStrings(std::string_view szString, char split) {
    return ParseList<float, &Utils::FloatParseByString>(szString, split);
}

std::vector<int64_t> Utils::ParseLongStrings(std::string_view szString, char split) {
    return ParseList<int64_t, &Utils::LongParseByString>(szString, split);
}

std::string Utils::GetRandomCharByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseStrings(szString, split));
}

// Empty and unreadable pieces stay in the draw as 0.
int32_t Utils::GetRandomIntByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseIntStrings(szString, split));
}

float Utils::GetRandomFloatByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseFloatStrings(szString, split));
}

int64_t Utils::GetRandomLongByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseLongStrings(szString, split));
}

// A length of zero or less gives the empty text.
std::string Utils::RandomString(int32_t len) {
    static constexpr std::string_view kChars = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
    constexpr auto kCount = static_cast<int32_t>(kChars.size());
    std::string text;
    for (int32_t i = 0; i < len; ++i) {
        // The clamp keeps the index inside the set even if the draw returns its upper bound.
        const int32_t index = std::clamp(RandomHelper::RandomRange(0, kCount), 0, kCount - 1);
        text += kChars[static_cast<size_t>(index)];
    }
    return text;
}

int64_t Utils::TimestampNow() {
    return engine::Clock::Current().NowMs();
}

Utils::DateTime Utils::DateTimeNow(int32_t offsetHour) {
    return TimestampToDateTime(TimestampNow(), offsetHour);
}

// Undoes TimestampToDateTime when given the same offset: 08:00 on 1970-01-01 with offset 8 gives
// 0.
int64_t Utils::DateTimeToTimestamp(DateTime time, int32_t offsetHour) {
    return (time - hours(offsetHour)).time_since_epoch().count();
}

Utils::DateTime Utils::TimestampToDateTime(int64_t timestamp, int32_t offsetHour) {
    return DateTime(milliseconds(timestamp)) + hours(offsetHour);
}

Utils::DateTime Utils::TimestampToUtcDateTime(int64_t timestamp) {
    return TimestampToDateTime(timestamp, 0);
}

Utils::DateTime Utils::TimestampToLocalDateTime(int64_t timestamp) {
    return TimestampToDateTime(timestamp, StandardOffsetHours());
}

// Both times are shifted before they are cut to dates, so the offset moves the day boundary. At
// offset 8, 57600000 (16:00 UTC) is day 1 and 57599999 is day 0, which gives 1, or -1 when
// swapped. floor, unlike truncation, also puts times before 1970 on the right day.
int64_t Utils::GetDaysInterval(int64_t time1, int64_t time2, int32_t offsetHour) {
    const auto day1 = std::chrono::floor<days>(TimestampToDateTime(time1, offsetHour));
    const auto day2 = std::chrono::floor<days>(TimestampToDateTime(time2, offsetHour));
    return (day1 - day2).count();
}

int64_t Utils::GetLocalDaysInterval(int64_t time1, int64_t time2) {
    return GetDaysInterval(time1, time2, 8);
}

int64_t Utils::GetUtcDaysInterval(int64_t time1, int64_t time2) {
    return GetDaysInterval(time1, time2, 0);
}

// localtime_r applies daylight saving, so in summer this can differ by an hour from
// TimestampToLocalDateTime. Seconds and milliseconds come from one clock reading and belong to the
// same instant.
std::string Utils::DateTimeFormat(std::string_view strFormat) {
    const milliseconds now(TimestampNow());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const std::time_t whole = seconds.count();
    std::tm local{};
    localtime_r(&whole, &local);
    return FormatDate(local, static_cast<int>((now - seconds).count()), strFormat);
}

std::string Utils::GetTimeHMS(int64_t t) {
    // 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
    return PadNumber(t / 3600, 2) + ":" + PadNumber(t % 3600 / 60, 2) + ":" + PadNumber(t % 60, 2);
}

std::string Utils::GetTimeMS(int64_t t) {
    return PadNumber(t % 3600 / 60, 2) + ":" + PadNumber(t % 60, 2);
}

std::string Utils::MD5(std::string_view input) {
    if (input.empty()) return {};
    // The digest depends on this conversion: hashing the UTF-8 bytes directly would change the
    // result for text outside ASCII.
    const std::string ascii = ToAscii(input);
    const auto digest = MD5Helper::Compute({reinterpret_cast<const uint8_t*>(ascii.data()), ascii.size()});
    return ByteHelper::ToHex(digest, "X2");
}
