#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, NoArgumentsRunsTheDefaults) {
    const CommandLine cl = CommandLine::Parse(Args{});
    EXPECT_TRUE(cl.Ok());
    EXPECT_FALSE(cl.mHeadless);
    EXPECT_EQ(cl.mFrames, 0);
    EXPECT_TRUE(cl.mScene.empty());
    EXPECT_FALSE(cl.mSeed.has_value());
    EXPECT_FALSE(cl.mFixedDt);
}

TEST(CommandLineTest, ReadsEveryOption) {
    const CommandLine cl = CommandLine::Parse(Args{"--headless", "--frames", "600", "--data-dir", "/tmp/d",
                                                   "--scene", "MainScene", "--seed", "42", "--auto-enter",
                                                   "--fixed-dt", "--screenshot", "shot.png", "--version", "--help"});
    ASSERT_TRUE(cl.Ok()) << cl.mError;
    EXPECT_TRUE(cl.mHeadless);
    EXPECT_EQ(cl.mFrames, 600);
    EXPECT_EQ(cl.mDataDir, "/tmp/d");
    EXPECT_EQ(cl.mScene, "MainScene");
    EXPECT_EQ(cl.mSeed, 42u);
    EXPECT_TRUE(cl.mAutoEnter);
    EXPECT_TRUE(cl.mFixedDt);
    EXPECT_EQ(cl.mScreenshot, "shot.png");
    EXPECT_TRUE(cl.mVersion);
    EXPECT_TRUE(cl.mHelp);
}

struct BadCase {
    Args args;
    std::string error;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.error; }
};

class BadCommandLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, NamesTheFault) {
    const CommandLine cl = CommandLine::Parse(GetParam().args);
    EXPECT_FALSE(cl.Ok());
    EXPECT_EQ(cl.mError, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadCommandLineTest,
    ::testing::Values(BadCase{{"--fast"}, "unknown option '--fast'"},
                      BadCase{{"--frames"}, "option '--frames' needs a value"},
                      BadCase{{"--scene", "--headless"}, "option '--scene' needs a value"},
                      BadCase{{"--frames", "ten"}, "option '--frames' needs a whole number, not 'ten'"},
                      BadCase{{"--frames", "-5"}, "option '--frames' needs a whole number, not '-5'"},
                      BadCase{{"--seed", "12x"}, "option '--seed' needs a whole number, not '12x'"},
                      BadCase{{"--frames", "99999999999999999999"},
                              "option '--frames' needs a whole number, not '99999999999999999999'"},
                      BadCase{{"--headless", "extra"}, "unknown option 'extra'"}));

TEST(CommandLineTest, UsageListsTheOptions) {
    const std::string usage = CommandLine::Usage("mantis-farm");
    for (const char* option : {"--headless", "--frames", "--data-dir", "--scene", "--seed", "--auto-enter",
                               "--fixed-dt", "--screenshot", "--version", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
