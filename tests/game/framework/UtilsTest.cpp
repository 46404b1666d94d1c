#include "framework/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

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
        EXPECT_EQ(Utils::FloatParseByString(c.text), c.asFloat);
        EXPECT_EQ(Utils::LongParseByString(c.text), c.asLong);
    }
}

TEST_F(UtilsTest, FloatParserRoundsToTheNearestFloat) {
    EXPECT_EQ(Utils::FloatParseByString("0.1"), 0.1f);
    EXPECT_EQ(Utils::FloatParseByString("16777217.0"), 16777216.0f);
    EXPECT_EQ(Utils::FloatParseByString("16777219"), 16777220.0f);
    const std::string huge = "1" + std::string(60, '0');
    EXPECT_EQ(Utils::FloatParseByString(huge), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Utils::FloatParseByString("-" + huge), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Utils::IntParseByString(huge), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Utils::FloatParseByString("0." + std::string(60, '0') + "1"), 0.0f);
}

TEST_F(UtilsTest, IsNumericMatchesThePatternOverTheWholeText) {
    for (const char* text : {"", "1", "+", "-", ".", "+.", "1.", ".1", "-1.25", "0012"})
        EXPECT_TRUE(Utils::IsNumeric(text)) << text;
    for (const char* text : {" ", "1 ", "a", "1e5", "1..2", "1.2.", "+-1", "1-", "\n", "1\n"})
        EXPECT_FALSE(Utils::IsNumeric(text)) << text;
}

TEST_F(UtilsTest, HasChineseLooksForTheUnifiedIdeographRange) {
    EXPECT_TRUE(Utils::HasChinese("通过"));
    EXPECT_TRUE(Utils::HasChinese("abc螳螂"));
    EXPECT_TRUE(Utils::HasChinese("\xe4\xb8\x80"));   // U+4E00
    EXPECT_TRUE(Utils::HasChinese("\xe9\xbe\xa5"));   // U+9FA5
    EXPECT_FALSE(Utils::HasChinese("\xe9\xbe\xa6"));  // U+9FA6
    EXPECT_FALSE(Utils::HasChinese("\xe3\x80\x82"));  // ideographic full stop
    EXPECT_FALSE(Utils::HasChinese("Mantis 123"));
    EXPECT_FALSE(Utils::HasChinese(""));
    EXPECT_FALSE(Utils::HasChinese("\xe4\xb8"));  // cut-off sequence
}

TEST_F(UtilsTest, ListsKeepEmptyPiecesSoParallelListsStayAligned) {
    EXPECT_EQ(Utils::ParseStrings("", ';'), Strings{});
    EXPECT_EQ(Utils::ParseStrings("a", ';'), Strings{"a"});
    EXPECT_EQ(Utils::ParseStrings("1;;2", ';'), (Strings{"1", "", "2"}));
    EXPECT_EQ(Utils::ParseStrings("1;2;", ';'), (Strings{"1", "2", ""}));
    EXPECT_EQ(Utils::ParseStrings(";", ';'), (Strings{"", ""}));
    EXPECT_EQ(Utils::ParseStrings("a,b;c", ','), (Strings{"a", "b;c"}));

    EXPECT_EQ(Utils::ParseIntStrings("5;x;;7", ';'), (std::vector<int32_t>{5, 0, 0, 7}));
    EXPECT_EQ(Utils::ParseIntStrings("1;2;", ';'), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(Utils::ParseFloatStrings("0.5; 1;2", ';'), (std::vector<float>{0.5f, 0, 2}));
    EXPECT_EQ(Utils::ParseLongStrings("16777217;-3;", ';'), (std::vector<int64_t>{16777217, -3, 0}));
    EXPECT_TRUE(Utils::ParseIntStrings("", ';').empty());
}

TEST_F(UtilsTest, RandomPiecesAreDrawnUniformlyOverTheWholeList) {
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
