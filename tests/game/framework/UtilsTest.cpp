/*
 * Checks the helpers for parsing, lists, random picks, calendar days and time texts against fixed
 * inputs and results. The parsers are lenient: text that is no number gives 0, which lets the list
 * helpers keep one entry per piece. Random tests script or seed the engine's source so that
 * results repeat. Date tests add hours and days to one fixed UTC midnight, and where the device
 * zone matters they set TZ for a limited scope.
 */
#include "framework/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

using Strings = std::vector<std::string>;

class UtilsTest : public testing_support::EngineTest {};

struct NumberCase {
    const char* text;
    int32_t asInt;
    float asFloat;
    int64_t asLong;
};

// What a table cell reads as through each lenient parser.
const NumberCase kNumberCases[] = {
    {"12", 12, 12.0f, 12},
    {"+3", 3, 3.0f, 3},
    {"+5", 5, 5.0f, 5},
    {"-42", -42, -42.0f, -42},
    {"3.99", 3, 3.99f, 3},
    {"2.9", 2, 2.9f, 2},
    {"-2.9", -2, -2.9f, -2},
    {".5", 0, 0.5f, 0},
    {"5.", 5, 5.0f, 5},
    {"007", 7, 7.0f, 7},
    // Not numbers: nothing is trimmed, no exponent, no second point, no digits.
    {"", 0, 0, 0},
    {"abc", 0, 0, 0},
    {"1e5", 0, 0, 0},
    {"-", 0, 0, 0},
    {"+", 0, 0, 0},
    {".", 0, 0, 0},
    {"-.", 0, 0, 0},
    {" 7", 0, 0, 0},
    {"7 ", 0, 0, 0},
    {"7\r", 0, 0, 0},
    {"\t7", 0, 0, 0},
    {"1.2.3", 0, 0, 0},
    {"1,5", 0, 0, 0},
    {"--1", 0, 0, 0},
    {"\xd9\xa3", 0, 0, 0},  // ARABIC-INDIC DIGIT THREE
    // Whole numbers go through the float grid above 2^24 (the long parser reads them exactly).
    {"16777216", 16777216, 16777216.0f, 16777216},
    {"16777217", 16777216, 16777216.0f, 16777217},
    {"100000001", 100000000, 100000000.0f, 100000001},
    {"-16777219", -16777220, -16777220.0f, -16777219},
    // Beyond the int range the int parser clamps; beyond the long range the long parser clamps.
    {"2147483647", 2147483647, 2147483648.0f, 2147483647},
    {"-2147483648", -2147483647 - 1, -2147483648.0f, -2147483648LL},
    {"99999999999", 2147483647, 99999999999.0f, 99999999999LL},
    {"9223372036854775807", 2147483647, 9223372036854775807.0f, std::numeric_limits<int64_t>::max()},
    {"99999999999999999999", 2147483647, 1e20f, std::numeric_limits<int64_t>::max()},
    {"-99999999999999999999", -2147483647 - 1, -1e20f, std::numeric_limits<int64_t>::min()},
};

}  // namespace

TEST_F(UtilsTest, LenientParsersReadEachCellAsTheTablesExpect) {
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        EXPECT_EQ(Utils::IntParseByString(c.text), c.asInt);
        // Exact equality is meant here, since rounding to the nearest float is part of what the
        // table fixes.
        EXPECT_EQ(Utils::FloatParseByString(c.text), c.asFloat);
        EXPECT_EQ(Utils::LongParseByString(c.text), c.asLong);
    }
}

// Short runs of plain digits are read without the float; they must give what the float gives.
TEST_F(UtilsTest, PlainDigitsReadAsWholeNumbersAsThroughTheFloat) {
    // Seven digits at most stay below 2^24 = 16777216, where a float holds each whole number
    // exactly. With eight digits that ends: 99999999 becomes 100000000 as a float, so reading its
    // digits directly would give a different int.
    std::vector<std::string> texts = {"0",       "00",       "0000000",  "0012",
                                      "9999999", "09999999", "16777215", "99999999"};
    // The step samples 1003 values, from 0 up to 9992946, instead of trying all ten million.
    for (int n = 0; n < 10000000; n += 9973) texts.push_back(std::to_string(n));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Utils::IntParseByString(text), static_cast<int32_t>(Utils::FloatParseByString(text)));
    }
    EXPECT_EQ(Utils::IntParseByString("9999999"), 9999999);
    EXPECT_EQ(Utils::IntParseByString("0000042"), 42);
}

TEST_F(UtilsTest, FloatParserRoundsToTheNearestFloat) {
    EXPECT_EQ(Utils::FloatParseByString("0.1"), 0.1f);
    // 16777217 and 16777219 each lie halfway between two floats that are 2 apart. Ties go to the
    // even mantissa, so the first rounds down to 16777216 and the second up to 16777220.
    EXPECT_EQ(Utils::FloatParseByString("16777217.0"), 16777216.0f);
    EXPECT_EQ(Utils::FloatParseByString("16777219"), 16777220.0f);
    // 10^60 is far above the largest float, about 3.4e38, so it reads as infinity. The int parser
    // has to clamp that before converting, because casting infinity to an int is undefined.
    const std::string huge = "1" + std::string(60, '0');
    EXPECT_EQ(Utils::FloatParseByString(huge), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Utils::FloatParseByString("-" + huge), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Utils::IntParseByString(huge), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Utils::FloatParseByString("0." + std::string(60, '0') + "1"), 0.0f);
}

TEST_F(UtilsTest, IsNumericMatchesThePatternOverTheWholeText) {
    // Sign, digits and point are each optional, so a text without a single digit passes, even the
    // empty one. True therefore does not mean that a value is present: the parsers read "+" and
    // "." as 0.
    for (const char* text : {"", "1", "+", "-", ".", "+.", "1.", ".1", "-1.25", "0012"})
        EXPECT_TRUE(Utils::IsNumeric(text)) << text;
    // "1\n" shows that the match must reach the real end of the text and does not stop before a
    // final newline.
    for (const char* text : {" ", "1 ", "a", "1e5", "1..2", "1.2.", "+-1", "1-", "\n", "1\n"})
        EXPECT_FALSE(Utils::IsNumeric(text)) << text;
}

TEST_F(UtilsTest, HasChineseLooksForTheUnifiedIdeographRange) {
    EXPECT_TRUE(Utils::HasChinese("通过"));
    EXPECT_TRUE(Utils::HasChinese("abc螳螂"));
    // Raw UTF-8 bytes pin the edges: U+4E00 and U+9FA5 are both inside the range, and U+9FA6 is
    // already outside.
    EXPECT_TRUE(Utils::HasChinese("\xe4\xb8\x80"));   // U+4E00
    EXPECT_TRUE(Utils::HasChinese("\xe9\xbe\xa5"));   // U+9FA5
    EXPECT_FALSE(Utils::HasChinese("\xe9\xbe\xa6"));  // U+9FA6
    EXPECT_FALSE(Utils::HasChinese("\xe3\x80\x82"));  // ideographic full stop
    EXPECT_FALSE(Utils::HasChinese("Mantis 123"));
    EXPECT_FALSE(Utils::HasChinese(""));
    // These are the first two of the three bytes of U+4E00; without the third they must not count
    // as a character.
    EXPECT_FALSE(Utils::HasChinese("\xe4\xb8"));  // cut-off sequence
}

TEST_F(UtilsTest, ListsKeepEmptyPiecesSoParallelListsStayAligned) {
    // Empty text gives no pieces at all, while any other text gives one more piece than it has
    // separators, so ";" gives two empty ones.
    EXPECT_EQ(Utils::ParseStrings("", ';'), Strings{});
    EXPECT_EQ(Utils::ParseStrings("a", ';'), Strings{"a"});
    EXPECT_EQ(Utils::ParseStrings("1;;2", ';'), (Strings{"1", "", "2"}));
    EXPECT_EQ(Utils::ParseStrings("1;2;", ';'), (Strings{"1", "2", ""}));
    EXPECT_EQ(Utils::ParseStrings(";", ';'), (Strings{"", ""}));
    EXPECT_EQ(Utils::ParseStrings("a,b;c", ','), (Strings{"a", "b;c"}));

    EXPECT_EQ(Utils::ParseIntStrings("5;x;;7", ';'), (std::vector<int32_t>{5, 0, 0, 7}));
    EXPECT_EQ(Utils::ParseIntStrings("1;2;", ';'), (std::vector<int32_t>{1, 2, 0}));
    // Pieces are not trimmed, so " 1" with its leading space is no number and reads as 0.
    EXPECT_EQ(Utils::ParseFloatStrings("0.5; 1;2", ';'), (std::vector<float>{0.5f, 0, 2}));
    EXPECT_EQ(Utils::ParseLongStrings("16777217;-3;", ';'), (std::vector<int64_t>{16777217, -3, 0}));
    EXPECT_TRUE(Utils::ParseIntStrings("", ';').empty());
}

TEST_F(UtilsTest, RandomPiecesAreDrawnUniformlyOverTheWholeList) {
    // The scripted draws are used in order as indexes, one per call: 2 picks "c", 0 picks 4, 1
    // picks 1.5 and 3 picks 99999999999. Empty lists give 0 or empty text.
    engine::Random::Instance().Script({2, 0, 1, 3});
    EXPECT_EQ(Utils::GetRandomCharByString("a;b;c", ';'), "c");
    EXPECT_EQ(Utils::GetRandomIntByString("4;5;6", ';'), 4);
    EXPECT_EQ(Utils::GetRandomFloatByString("0.5;1.5", ';'), 1.5f);
    EXPECT_EQ(Utils::GetRandomLongByString("1;2;3;99999999999", ';'), 99999999999LL);
    EXPECT_EQ(Utils::GetRandomIntByString("", ';'), 0);
    EXPECT_EQ(Utils::GetRandomCharByString("", ';'), "");

    engine::Random::Instance().Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Utils::GetRandomCharByString("a;b;c", ';'));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(UtilsTest, RandomStringDrawsFromTheEngineSourceOverTheUnambiguousCharacters) {
    // The draws index a set of 21 capitals, 20 small letters and 7 digits. 0 is the first
    // character and 47 the last, while 20 and 21 sit on either side of the change from "Z" to "a".
    engine::Random::Instance().Script({0, 47, 20, 21});
    EXPECT_EQ(Utils::RandomString(4), "A8Za");
    EXPECT_EQ(Utils::RandomString(0), "");

    const std::string allowed = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
    engine::Random::Instance().Seed(1);
    const std::string first = Utils::RandomString(64);
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of(allowed), std::string::npos);
    // Same seed, same text: nothing but the engine source decides it.
    engine::Random::Instance().Seed(1);
    EXPECT_EQ(Utils::RandomString(64), first);
}

namespace {

// The 64-bit type matters: 120 * kDayMs is 10368000000, which does not fit in 32 bits.
constexpr int64_t kHourMs = 3600000;
constexpr int64_t kDayMs = 24 * kHourMs;
// 2024-03-10 00:00:00 UTC.
constexpr int64_t kMarch10 = 1710028800000;

// Sets the device zone for one test and puts the previous one back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* tz) {
        // The old value is copied at once, because the pointer from getenv may not survive the
        // setenv that follows.
        if (const char* old = std::getenv("TZ")) mOld = old;
        setenv("TZ", tz, 1);
        // The C library keeps its own zone data, so tzset is called after each change of TZ to
        // make it reread the variable.
        tzset();
    }
    ~ScopedTimeZone() {
        // An empty mOld stands for no earlier value, so TZ is removed instead of set.
        if (mOld.empty())
            unsetenv("TZ");
        else
            setenv("TZ", mOld.c_str(), 1);
        tzset();
    }

  private:
    std::string mOld;
};

}  // namespace

TEST_F(UtilsTest, DaysAtUtcPlus8TurnAt1600Utc) {
    // 16:00 UTC is midnight at UTC+8, so turn is the first millisecond of a new day there and turn
    // - 1 the last of the day before.
    const int64_t turn = kMarch10 + 16 * kHourMs;
    for (int64_t t : {turn - kDayMs, turn, turn + kDayMs}) {
        EXPECT_EQ(Utils::GetDaysInterval(t, t - 1, 8), 1) << t;
        EXPECT_EQ(Utils::GetLocalDaysInterval(t, t - 1), 1) << t;
    }
    // None of these pairs crosses midnight at UTC+8. UTC midnight itself is 08:00 there, and 23:00
    // UTC is 07:00.
    for (int64_t t : {turn + 1, turn - 1, kMarch10, kMarch10 + 23 * kHourMs})
        EXPECT_EQ(Utils::GetLocalDaysInterval(t, t - 1), 0) << t;
    // 15:59:59 and 16:00:00 UTC of one UTC day are one day apart at UTC+8, none at UTC.
    EXPECT_EQ(Utils::GetLocalDaysInterval(turn, turn - 1000), 1);
    EXPECT_EQ(Utils::GetUtcDaysInterval(turn, turn - 1000), 0);
    EXPECT_EQ(Utils::GetUtcDaysInterval(kMarch10, kMarch10 - 1), 1);
    // Earlier first: negative; whole days across months and the epoch.
    EXPECT_EQ(Utils::GetLocalDaysInterval(turn - 1, turn), -1);
    // Calendar days are counted, not full 24-hour spans: the two times are 5 ms short of 30 days
    // apart, yet the result is 30.
    EXPECT_EQ(Utils::GetUtcDaysInterval(kMarch10 + 30 * kDayMs, kMarch10 + 5), 30);
    // Days before the epoch must round down. Dividing -1 ms with truncation would put it in day 0
    // and give 0 instead of 1.
    EXPECT_EQ(Utils::GetUtcDaysInterval(0, -1), 1);
    EXPECT_EQ(Utils::GetDaysInterval(kMarch10, kMarch10, -5), 0);
}

TEST_F(UtilsTest, LocalDaysIgnoreTheDeviceZone) {
    ScopedTimeZone zone("America/New_York");
    // This moment is noon in New York, so a count based on the device zone would find no change of
    // day.
    const int64_t turn = kMarch10 + 16 * kHourMs;
    EXPECT_EQ(Utils::GetLocalDaysInterval(turn, turn - 1), 1);
    EXPECT_EQ(Utils::GetLocalDaysInterval(turn - 1, turn - 2), 0);
}

TEST_F(UtilsTest, DatesShiftByWholeHoursAndBackAgain) {
    using namespace std::chrono;
    // 17:00:00.001 UTC moved by 8 hours is 01:00:00.001 on 11 March. The shifted value does not
    // carry its offset, so the way back needs the same 8.
    const Utils::DateTime at8 = Utils::TimestampToDateTime(kMarch10 + 17 * kHourMs + 1, 8);
    const auto day = floor<days>(at8);
    EXPECT_EQ(year_month_day(day), 2024y / March / 11);
    EXPECT_EQ(at8 - day, hours(1) + milliseconds(1));
    EXPECT_EQ(Utils::DateTimeToTimestamp(at8, 8), kMarch10 + 17 * kHourMs + 1);
    EXPECT_EQ(Utils::TimestampToUtcDateTime(kMarch10).time_since_epoch().count(), kMarch10);

    mClock->SetNowMs(kMarch10);
    EXPECT_EQ(Utils::TimestampNow(), kMarch10);
    EXPECT_EQ(Utils::DateTimeNow(-3), Utils::TimestampToDateTime(kMarch10, -3));
}

TEST_F(UtilsTest, LocalDateUsesTheStandardOffsetWithoutDaylightSaving) {
    // 120 days after 10 March is 8 July, well inside New York's daylight saving time.
    const int64_t july = kMarch10 + 120 * kDayMs;
    {
        ScopedTimeZone zone("America/New_York");  // standard offset -5, -4 in summer
        EXPECT_EQ(Utils::TimestampToLocalDateTime(july), Utils::TimestampToDateTime(july, -5));
    }
    {
        ScopedTimeZone zone("Asia/Kolkata");  // +5:30 truncates to +5
        EXPECT_EQ(Utils::TimestampToLocalDateTime(july), Utils::TimestampToDateTime(july, 5));
    }
}

TEST_F(UtilsTest, DateTimeFormatWritesTheLocalTimeNow) {
    // With the zone at UTC the local offset is 0, so the expected texts show the clock value
    // unshifted.
    ScopedTimeZone zone("UTC");
    mClock->SetNowMs(kMarch10 + 15 * kHourMs + 4 * 60000 + 5 * 1000 + 67);  // Sunday 15:04:05.067
    // Quotes and the backslash mark literal text: 'day' is copied as it is, and \y gives the
    // letter y, not the year.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-10 15:04:05"},
        {"yyyyMMdd", "20240310"},
        {"yy/M/d h:m:s tt", "24/3/10 3:4:5 PM"},
        {"HH:mm:ss.fff", "15:04:05.067"},
        {"ddd, dd MMM", "Sun, 10 Mar"},
        {"dddd MMMM", "Sunday March"},
        {"'day' d \\y", "day 10 y"},
        {"", ""},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(Utils::DateTimeFormat(format), expected) << format;
}

TEST_F(UtilsTest, CountdownTextsPadEachFieldToTwoDigits) {
    // Hours neither wrap at 24 nor stop at two digits: 360000 s gives "100:00:00". The short form
    // drops them, so 3600 reads "00:00". A negative value keeps its sign before the padded digits.
    const std::tuple<int64_t, const char*, const char*> cases[] = {
        {0, "00:00:00", "00:00"},    {59, "00:00:59", "00:59"},    {60, "00:01:00", "01:00"},
        {3725, "01:02:05", "02:05"}, {86399, "23:59:59", "59:59"}, {360000, "100:00:00", "00:00"},
        {3600, "01:00:00", "00:00"}, {-5, "00:00:-05", "00:-05"},
    };
    for (const auto& [t, hms, ms] : cases) {
        EXPECT_EQ(Utils::GetTimeHMS(t), hms) << t;
        EXPECT_EQ(Utils::GetTimeMS(t), ms) << t;
    }
}
