#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace {

class LogFileTest : public testing_support::EngineTest {
  protected:
    std::string LogPath() const { return mDataDir + "/game.log"; }
    std::string OldLogPath() const { return mDataDir + "/game.log.1"; }
    static std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // "[info] line 0007": every line the same length.
    static std::string Numbered(int i) {
        std::string digits = std::to_string(i);
        return "line " + std::string(4 - digits.size(), '0') + digits;
    }
    static constexpr size_t kLineBytes = sizeof("[info] line 0000\n") - 1;
};

TEST_F(LogFileTest, OpeningMovesTheLastRunsLogAside) {
    WriteFile(LogPath(), "[info] last run\n");
    WriteFile(OldLogPath(), "[info] the run before\n");
    engine::Log::SetFileFolder(mDataDir);
    engine::Log::Info("this run");
    EXPECT_EQ(Lines(OldLogPath()), std::vector<std::string>{"[info] last run"});
    EXPECT_EQ(Lines(LogPath()), std::vector<std::string>{"[info] this run"});
}

TEST_F(LogFileTest, AnEmptyLogIsNotMovedOverThePreviousOne) {
    WriteFile(LogPath(), "");
    WriteFile(OldLogPath(), "[info] the run before\n");
    engine::Log::SetFileFolder(mDataDir);
    EXPECT_EQ(Lines(OldLogPath()), std::vector<std::string>{"[info] the run before"});
}

// Within one run the file never grows past its cap, and each line is whole in one of the two files:
// the previous file and the current one together hold every line since the last rotation, in order.
TEST_F(LogFileTest, AtTheCapTheLogRotatesWithoutLosingOrSplittingALine) {
    constexpr size_t kLinesPerFile = 10;
    engine::Log::SetFileCap(kLinesPerFile * kLineBytes + kLineBytes / 2);
    engine::Log::SetFileFolder(mDataDir);
    struct Case {
        int lines;
        size_t current;
        size_t previous;
    };
    int written = 0;
    for (const Case& c : {Case{10, 10, 0}, Case{1, 1, 10}, Case{9, 10, 10}, Case{5, 5, 10}}) {
        for (int i = 0; i < c.lines; ++i) engine::Log::Info(Numbered(written++));
        SCOPED_TRACE(written);
        const std::vector<std::string> current = Lines(LogPath());
        const std::vector<std::string> previous = Lines(OldLogPath());
        ASSERT_EQ(current.size(), c.current);
        ASSERT_EQ(previous.size(), c.previous);
        EXPECT_LE(std::filesystem::file_size(LogPath()), kLinesPerFile * kLineBytes + kLineBytes / 2);
        std::vector<std::string> both = previous;
        both.insert(both.end(), current.begin(), current.end());
        const int first = written - static_cast<int>(both.size());
        for (size_t i = 0; i < both.size(); ++i) EXPECT_EQ(both[i], "[info] " + Numbered(first + int(i)));
    }
}

// A line longer than the cap still goes to the file, alone.
TEST_F(LogFileTest, ALineLongerThanTheCapIsKeptWhole) {
    engine::Log::SetFileCap(8);
    engine::Log::SetFileFolder(mDataDir);
    engine::Log::Info("a line longer than eight bytes");
    engine::Log::Info("and another");
    EXPECT_EQ(Lines(OldLogPath()), std::vector<std::string>{"[info] a line longer than eight bytes"});
    EXPECT_EQ(Lines(LogPath()), std::vector<std::string>{"[info] and another"});
}

// A log file that cannot be written (its folder is a plain file here) is told once; the lines still
// reach the console and nothing throws.
TEST_F(LogFileTest, ALogThatCannotBeWrittenIsToldOnceAndLoggingGoesOn) {
    WriteFile(mDataDir + "/file", "x");
    engine::Log::SetFileFolder(mDataDir + "/file");
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(engine::Log::Info(Numbered(i)));
    EXPECT_EQ(LogCount("game.log cannot be written"), 1);
    EXPECT_EQ(LogCount("line 000"), 3);
}

}  // namespace
