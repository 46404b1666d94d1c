/*
 * Converts cell text to numbers and booleans; text that is not a number gives no value instead of
 * an exception. Int and Long share the Integer template, which parses a trimmed view without
 * copying. Float and LongAnyStyle both go through ReadDecimal, which checks the form and collects
 * digits and exponent. Float then lets from_chars work out the value, while LongAnyStyle strips
 * separators beforehand and scales exactly in integers with Truncate.
 */
#include "tables/CellParser.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

std::string_view TrimmedView(std::string_view text) {
    const char* space = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string Trim(const std::string& text) {
    return std::string(TrimmedView(text));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Read in place: the settings read every second come through here.
template <class T>
std::optional<T> Integer(std::string_view text) {
    std::string_view s = TrimmedView(text);
    // from_chars accepts a leading minus but no plus, so the plus is dropped first.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty() || (s[0] == '-' ? s.size() == 1 || !IsDigit(s[1]) : !IsDigit(s[0]))) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Overflow and leftover characters both give no value: 2147483648 does not fit int32_t, and
    // "12a" stops before the end.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The parts of a decimal number: its digits without the point and the power of ten to apply.
struct Decimal {
    bool negative = false;
    std::string digits;
    int64_t exponent = 0;
};

// Reads [digits][.digits][(e|E)[sign]digits] from s at pos; false when malformed.
bool ReadDecimal(const std::string& s, size_t& pos, Decimal& out) {
    size_t intDigits = 0;
    while (pos < s.size() && IsDigit(s[pos])) out.digits += s[pos++], ++intDigits;
    size_t fracDigits = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && IsDigit(s[pos])) out.digits += s[pos++], ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return false;
    // Each fractional digit lowers the exponent by one: "12.50e1" gives digits 1250 and exponent
    // -2 + 1 = -1, that is 125.
    out.exponent = -static_cast<int64_t>(fracDigits);
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        const size_t start = pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
        if (pos >= s.size() || !IsDigit(s[pos])) return false;
        while (pos < s.size() && IsDigit(s[pos])) ++pos;
        const auto exp = Integer<int32_t>(s.substr(start, pos - start));
        if (!exp) return false;
        out.exponent += *exp;
    }
    return true;
}

// Digits scaled by the exponent and truncated toward zero; none when beyond 64 bits.
std::optional<int64_t> Truncate(const Decimal& d) {
    // A negative exponent cuts digits off the end: 1250 with exponent -1 keeps three, giving 125.
    // For ".001e-5" keep is 3 - 8 = -5, so the loop does not run and the result is 0.
    const int64_t keep = static_cast<int64_t>(d.digits.size()) + std::min<int64_t>(d.exponent, 0);
    unsigned __int128 value = 0;
    // This is 2^63, one above the largest int64_t, so that the smallest int64_t can be built
    // before its sign is applied.
    const unsigned __int128 limit = static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()) + 1;
    for (int64_t i = 0; i < keep; ++i) {
        value = value * 10 + static_cast<unsigned>(d.digits[i] - '0');
        if (value > limit) return std::nullopt;
    }
    // Stopping at zero spares "0e2000000000" two billion useless rounds.
    for (int64_t i = 0; i < d.exponent && value != 0; ++i) {
        value *= 10;
        if (value > limit) return std::nullopt;
    }
    if (!d.negative && value == limit) return std::nullopt;
    return d.negative ? static_cast<int64_t>(-static_cast<__int128>(value)) : static_cast<int64_t>(value);
}

}  // namespace

std::optional<int32_t> CellParser::Int(const std::string& text) {
    return Integer<int32_t>(text);
}

std::optional<int64_t> CellParser::Long(const std::string& text) {
    return Integer<int64_t>(text);
}

std::optional<float> CellParser::Float(const std::string& text) {
    std::string s = Trim(text);
    size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
    Decimal d;
    // Having checked the form here, from_chars below never sees the "inf" and "nan" it would
    // accept.
    if (!ReadDecimal(s, pos, d) || pos != s.size()) return std::nullopt;
    const std::string body = s.substr(negative || s[0] == '+' ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int64_t> CellParser::LongAnyStyle(const std::string& text) {
    std::string s;
    // Commas and dollar signs go wherever they stand, without a check of digit grouping.
    for (char c : Trim(text))
        if (c != ',' && c != '$') s += c;
    // The generic currency sign U+00A4.
    for (size_t at; (at = s.find("\xC2\xA4")) != std::string::npos;) s.erase(at, 2);
    // Removing a currency sign can expose white space, as in "$ 5".
    s = Trim(s);
    Decimal d;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        s = Trim(s.substr(1, s.size() - 2));
        d.negative = true;
    }
    size_t pos = 0;
    const bool leadingSign = !s.empty() && (s[0] == '+' || s[0] == '-');
    // The comparison flips the sign when parentheses have already made the number negative: "(-5)"
    // gives 5.
    if (leadingSign) d.negative = (s[pos++] == '-') != d.negative;
    if (!ReadDecimal(s, pos, d)) return std::nullopt;
    // A trailing sign counts only without a leading one: "5-" gives -5, while "-5-" fails the
    // full-length check below.
    if (!leadingSign && pos + 1 == s.size() && (s[pos] == '+' || s[pos] == '-'))
        d.negative = (s[pos++] == '-') != d.negative;
    if (pos != s.size()) return std::nullopt;
    return Truncate(d);
}

bool CellParser::Bool(const std::string& text) {
    // The text is not trimmed, so " true" gives false.
    if (text.size() != 4) return false;
    std::string upper;
    // The cast is needed because toupper is undefined for negative char values other than EOF.
    for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == "TRUE";
}
