#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace testing_support {

struct LogLine {
    engine::Log::Level level;
    std::string text;
};

// Base fixture: a fresh world, time, random source and singletons for every test; a manual clock;
// log lines captured; a fresh temporary data folder.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames of dt seconds each.
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    // Runs frames of dt until at least `seconds` of unscaled time have passed.
    void Advance(float seconds, float dt = 1.0f / 60.0f);
    bool LogContains(const std::string& text) const;
    int LogCount(const std::string& text) const;

    std::shared_ptr<engine::ManualClock> mClock;
    std::vector<LogLine> mLog;
    std::string mDataDir;
};

}  // namespace testing_support
