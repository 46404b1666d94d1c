/*
 * Checks that the game's log forwards to the engine's log: each call must arrive with the right
 * level and text, and must obey the engine's filter and switch. The fixture collects the arriving
 * lines in mLog.
 */
#include "framework/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/EngineTest.h"

namespace {
// The game's log is named ::Log here: a test file compiled in the same batch may use namespace engine.
class LogTest : public testing_support::EngineTest {};
}  // namespace

// Debug lines arrive as Info. An exception object gets its own level, and its text is the type
// name followed by the message.
TEST_F(LogTest, WritesEachLineAtItsEngineLevel) {
    ::Log::Debug("添加buff:火");
    ::Log::Warning("warn");
    ::Log::Error("err");
    ::Log::Error(std::runtime_error("boom"));
    ASSERT_EQ(mLog.size(), 4u);
    EXPECT_EQ(mLog[0].level, engine::Log::Level::Info);
    EXPECT_EQ(mLog[0].text, "添加buff:火");
    EXPECT_EQ(mLog[1].level, engine::Log::Level::Warning);
    EXPECT_EQ(mLog[2].level, engine::Log::Level::Error);
    EXPECT_EQ(mLog[3].level, engine::Log::Level::Exception);
    EXPECT_EQ(mLog[3].text, "std::runtime_error: boom");
}

TEST_F(LogTest, FollowsTheEngineSwitchAndFilter) {
    engine::Log::SetFilter(engine::Log::Level::Warning);
    ::Log::Debug("hidden");
    ::Log::Warning("shown");
    engine::Log::SetEnabled(false);
    ::Log::Error("off");
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].text, "shown");
}
