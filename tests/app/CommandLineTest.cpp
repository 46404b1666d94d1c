/*
 * Checks the command-line parser through its results alone: Parse takes a list of arguments, and
 * the tests read Ok(), the error text and the option fields. Good lines are covered by the
 * defaults and by one long line, bad lines by a parameterized suite that compares the whole
 * message. The last test ties the usage text to the README by reading its flag table from disk, so
 * a change to the wording of either needs the same change in the other.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, NoArgumentsRunsTheDefaults) {
    const CommandLine cl = CommandLine::Parse(Args{});
    EXPECT_TRUE(cl.Ok());
    EXPECT_FALSE(cl.mHeadless);
    EXPECT_EQ(cl.mFrames, 0);
    EXPECT_TRUE(cl.mScene.empty());
    // The seed is optional, so that no seed stays distinct from a seed of 0.
    EXPECT_FALSE(cl.mSeed.has_value());
    EXPECT_FALSE(cl.mFixedDt);
    EXPECT_FALSE(cl.mFollowGuide);
    EXPECT_EQ(cl.mReadDelay, 1.0f);
    EXPECT_TRUE(cl.mGuideShots.empty());
}

// With the options on one line, a value taken by the wrong option shows up in its neighbours. The
// repeated --press adds to a list in order, and --help is a flag like the others: the line stays
// Ok and keeps its fields.
TEST(CommandLineTest, ReadsEveryOption) {
    const CommandLine cl = CommandLine::Parse(Args{"--headless",   "--frames",     "600",
                                                   "--data-dir",   "/tmp/d",       "--scene",
                                                   "MainScene",    "--seed",       "42",
                                                   "--auto-enter", "--press",      "Chapter",
                                                   "--press",      "Panel/Close",  "--after-press",
                                                   "30",           "--fixed-dt",   "--follow-guide",
                                                   "--read-delay", "6.5",          "--guide-shots",
                                                   "shots",        "--screenshot", "shot.png",
                                                   "--version",    "--help"});
    ASSERT_TRUE(cl.Ok()) << cl.mError;
    EXPECT_TRUE(cl.mHeadless);
    EXPECT_EQ(cl.mFrames, 600);
    EXPECT_EQ(cl.mDataDir, "/tmp/d");
    EXPECT_EQ(cl.mScene, "MainScene");
    // Comparing the optional with a plain number also fails when it is empty, so no separate
    // has_value check is needed.
    EXPECT_EQ(cl.mSeed, 42u);
    EXPECT_TRUE(cl.mAutoEnter);
    EXPECT_EQ(cl.mPress, (std::vector<std::string>{"Chapter", "Panel/Close"}));
    EXPECT_EQ(cl.mAfterPress, 30);
    EXPECT_TRUE(cl.mFixedDt);
    EXPECT_TRUE(cl.mFollowGuide);
    EXPECT_EQ(cl.mReadDelay, 6.5f);
    EXPECT_EQ(cl.mGuideShots, "shots");
    EXPECT_EQ(cl.mScreenshot, "shot.png");
    EXPECT_TRUE(cl.mVersion);
    EXPECT_TRUE(cl.mHelp);
}

struct BadCase {
    Args args;
    std::string error;
    // GoogleTest finds this by argument-dependent lookup and prints the expected error for a case
    // instead of its raw bytes.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.error; }
};

class BadCommandLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, NamesTheFault) {
    const CommandLine cl = CommandLine::Parse(GetParam().args);
    EXPECT_FALSE(cl.Ok());
    EXPECT_EQ(cl.mError, GetParam().error);
}

// A word starting with two dashes is not taken as a value, so --scene before --headless lacks one,
// while -5 is taken and then refused as a number. The twenty-digit count overflows 64 bits and
// must be refused, not wrapped. The bad --read-delay values come with --follow-guide so that the
// value is the fault reported; the last two cases test that dependency itself.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadCommandLineTest,
    ::testing::Values(BadCase{{"--fast"}, "unknown option '--fast'"},
                      BadCase{{"--frames"}, "option '--frames' needs a value"},
                      BadCase{{"--scene", "--headless"}, "option '--scene' needs a value"},
                      BadCase{{"--frames", "ten"}, "option '--frames' needs a whole number, not 'ten'"},
                      BadCase{{"--frames", "-5"}, "option '--frames' needs a whole number, not '-5'"},
                      BadCase{{"--seed", "12x"}, "option '--seed' needs a whole number, not '12x'"},
                      BadCase{{"--after-press", "soon"},
                              "option '--after-press' needs a whole number, not 'soon'"},
                      BadCase{{"--press"}, "option '--press' needs a value"},
                      BadCase{{"--frames", "99999999999999999999"},
                              "option '--frames' needs a whole number, not '99999999999999999999'"},
                      BadCase{{"--headless", "extra"}, "unknown option 'extra'"},
                      BadCase{{"--follow-guide", "--read-delay", "-1"},
                              "option '--read-delay' needs seconds (a number of 0 or more), not '-1'"},
                      BadCase{{"--follow-guide", "--read-delay", "1s"},
                              "option '--read-delay' needs seconds (a number of 0 or more), not '1s'"},
                      BadCase{{"--follow-guide", "--read-delay", "inf"},
                              "option '--read-delay' needs seconds (a number of 0 or more), not 'inf'"},
                      BadCase{{"--follow-guide", "--read-delay"}, "option '--read-delay' needs a value"},
                      BadCase{{"--read-delay", "2"}, "option '--read-delay' needs --follow-guide"},
                      BadCase{{"--guide-shots", "shots"}, "option '--guide-shots' needs --follow-guide"}));

// Runs of spaces and line breaks as one space, so that wrapped help lines compare with table cells.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n';
        // Drops a space at the start or after another space: "\n  a \n b" becomes "a b". One space
        // can remain at the end.
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    return out;
}

// Each row of the README's flag table ("| `--frames N` | meaning |"): the flags and their meaning.
std::vector<std::pair<std::string, std::string>> ReadmeFlags() {
    // A file that cannot be opened yields no rows rather than an error here; the row count in the
    // test below catches it.
    std::ifstream in(std::string(MANTIS_TEST_DATA_DIR) + "/../../README.md");
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| `--", 0) != 0) continue;
        // The search starts at 2, past the row's opening bar and space. For "| `--frames N` |
        // meaning |" it finds 14, so the flags are the 12 characters from 2, backticks included.
        const size_t split = line.find(" | ", 2);
        std::string flags = line.substr(2, split - 2);
        std::erase(flags, '`');
        // The 5 is the three-character separator plus the closing space and bar: in that
        // 26-character row the meaning starts at 17 and is 26 - 14 - 5 = 7 long.
        rows.emplace_back(flags, line.substr(split + 3, line.size() - split - 5));
    }
    return rows;
}

TEST(CommandLineTest, UsageSaysWhatTheReadmeSays) {
    const std::string usage = Squeezed(CommandLine::Usage("mantis-farm"));
    const auto rows = ReadmeFlags();
    // Without this count the loop would pass on an empty table. A flag row added to the README
    // needs the number raised.
    ASSERT_EQ(rows.size(), 14u);
    for (const auto& [flags, meaning] : rows)
        EXPECT_NE(usage.find(flags + " " + meaning), std::string::npos) << flags << ": " << meaning;
}

}  // namespace
