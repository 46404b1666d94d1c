#include "framework/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text the lenient parsers accept: the numeric pattern with at least one digit.
bool IsParsableNumber(std::string_view s) {
    if (!Utils::IsNumeric(s)) return false;
    for (char c : s)
        if (IsAsciiDigit(c)) return true;
    return false;
}

// Splits off a leading sign; returns true for a minus.
bool TakeSign(std::string_view& s) {
    if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
    const bool negative = s[0] == '-';
    s.remove_prefix(1);
    return negative;
}

// Next code point of UTF-8 text; a malformed byte is returned as itself and skipped.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    for (; extra > 0 && i < s.size(); --extra, ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return lead;
        cp = (cp << 6) | (c & 0x3F);
    }
    return extra > 0 ? lead : cp;
}

template <typename T, T (*Parse)(std::string_view)>
std::vector<T> ParseList(std::string_view text, char split) {
    std::vector<T> result;
    for (const auto& piece : Utils::ParseStrings(text, split)) result.push_back(Parse(piece));
    return result;
}

}  // namespace

bool Utils::IsNumeric(std::string_view value) {
    size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
    while (i < value.size() && IsAsciiDigit(value[i])) ++i;
    if (i < value.size() && value[i] == '.') ++i;
    while (i < value.size() && IsAsciiDigit(value[i])) ++i;
    return i == value.size();
}

bool Utils::HasChinese(std::string_view str) {
    for (size_t i = 0; i < str.size();) {
        const char32_t cp = NextCodePoint(str, i);
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    }
    return false;
}

float Utils::FloatParseByString(std::string_view str) {
    if (!IsParsableNumber(str)) return 0;
    const bool negative = TakeSign(str);
    float value = 0;
    const auto [end, error] =
        std::from_chars(str.data(), str.data() + str.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Only a huge whole part overflows; a fraction that small rounds to zero.
        const bool huge = str.find_first_of("123456789") < str.find('.');
        value = huge ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return negative ? -value : value;
}

int32_t Utils::IntParseByString(std::string_view str) {
    const float value = FloatParseByString(str);
    constexpr float kLimit = 2147483648.0f;  // 2^31, exactly representable
    if (value >= kLimit) return std::numeric_limits<int32_t>::max();
    if (value < -kLimit) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t Utils::LongParseByString(std::string_view str) {
    if (!IsParsableNumber(str)) return 0;
    const bool negative = TakeSign(str);
    const std::string_view whole = str.substr(0, str.find('.'));
    if (whole.empty()) return 0;
    // Read the magnitude as unsigned so that the most negative value still fits.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (error == std::errc::result_out_of_range || magnitude > limit) magnitude = limit;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

std::vector<std::string> Utils::ParseStrings(std::string_view szString, char split) {
    std::vector<std::string> pieces;
    if (szString.empty()) return pieces;
    size_t start = 0;
    for (size_t at = szString.find(split); at != std::string_view::npos; at = szString.find(split, start)) {
        pieces.emplace_back(szString.substr(start, at - start));
        start = at + 1;
    }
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

int32_t Utils::GetRandomIntByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseIntStrings(szString, split));
}

float Utils::GetRandomFloatByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseFloatStrings(szString, split));
}

int64_t Utils::GetRandomLongByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseLongStrings(szString, split));
}

std::string Utils::RandomString(int32_t len) {
    static constexpr std::string_view kChars = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
    constexpr auto kCount = static_cast<int32_t>(kChars.size());
    std::string text;
    for (int32_t i = 0; i < len; ++i) {
        const int32_t index = std::clamp(RandomHelper::RandomRange(0, kCount), 0, kCount - 1);
        text += kChars[static_cast<size_t>(index)];
    }
    return text;
}
