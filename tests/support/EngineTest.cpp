/*
 * Gives each test its own engine state, manual clock, captured log and temporary data folder, and
 * clears them up afterwards. Game time moves only when a test calls Step or Advance, which drive
 * the clock and the world together.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/core/Resettable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"

namespace testing_support {

void EngineTest::SetUp() {
    engine::World::ResetInstance();
    engine::Time::Reset();
    engine::Random::ResetInstance();
    engine::Log::Reset();
    mLog.clear();
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
        mLog.push_back({level, std::string(text)});
    });
    mClock = std::make_shared<engine::ManualClock>();
    engine::Clock::Install(mClock);
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/mantis-test-XXXXXX";
    mDataDir = mkdtemp(pattern);
    engine::ResetAll();
    engine::DataFolder::SetOverride(mDataDir);
}

void EngineTest::TearDown() {
    engine::ResetAll();
    engine::DataFolder::SetOverride("");
    engine::World::ResetInstance();
    engine::Clock::Install(nullptr);
    engine::Log::Reset();
    // The error_code overload keeps a failed delete from throwing out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(mDataDir, ec);
}

void EngineTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the world's frame reads the new time. The cast drops
        // fractions: at 1/60 s the clock gains 16 ms a frame.
        mClock->AdvanceMs(static_cast<int64_t>(dt * 1000.0f));
        engine::World::Instance().Step(dt);
    }
}

void EngineTest::Advance(float seconds, float dt) {
    // The small margin keeps a rounded sum that lands just under the target from costing an extra
    // frame.
    const float end = engine::Time::unscaledTime + seconds - 1e-6f;
    while (engine::Time::unscaledTime < end) Step(1, dt);
}

bool EngineTest::LogContains(const std::string& text) const {
    return LogCount(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int EngineTest::LogCount(const std::string& text) const {
    int n = 0;
    for (auto& l : mLog)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_support
