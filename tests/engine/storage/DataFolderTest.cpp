/*
 * Checks where the data folder lies: an explicit override first, then XDG_DATA_HOME, then HOME.
 * Path() creates the folder it names, while Location() only computes it. The environment belongs
 * to the whole process, so the fixture saves both variables before a test and puts them back
 * afterwards.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/EngineTest.h"

namespace {

class DataFolderTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        Restore("XDG_DATA_HOME", mXdg);
        Restore("HOME", mHome);
        EngineTest::TearDown();
    }
    static std::optional<std::string> Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    // A variable that was unset is removed again rather than set to an empty text, which would be
    // a different state.
    static void Restore(const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    }
    // Read while the fixture is constructed, before a test body can change the environment.
    std::optional<std::string> mXdg = Get("XDG_DATA_HOME");
    std::optional<std::string> mHome = Get("HOME");
};

TEST_F(DataFolderTest, TheOverrideWinsAndIsCreated) {
    // The trailing slash is dropped, so FilePath joins with a single one.
    engine::DataFolder::SetOverride(mDataDir + "/custom/");
    EXPECT_EQ(engine::DataFolder::Path(), mDataDir + "/custom");
    EXPECT_TRUE(std::filesystem::is_directory(mDataDir + "/custom"));
    EXPECT_EQ(engine::DataFolder::FilePath("prefs.db"), mDataDir + "/custom/prefs.db");
}

TEST_F(DataFolderTest, ItsLocationIsTheSamePathWithoutCreatingIt) {
    engine::DataFolder::SetOverride(mDataDir + "/later/");
    EXPECT_EQ(engine::DataFolder::Location(), mDataDir + "/later");
    // Checked before Path() is called, since that call creates the folder.
    EXPECT_FALSE(std::filesystem::exists(mDataDir + "/later"));
    EXPECT_EQ(engine::DataFolder::Path(), engine::DataFolder::Location());
}

TEST_F(DataFolderTest, FollowsXdgDataHomeThenHome) {
    engine::DataFolder::SetOverride("");
    setenv("XDG_DATA_HOME", (mDataDir + "/xdg").c_str(), 1);
    EXPECT_EQ(engine::DataFolder::Path(), mDataDir + "/xdg/mantis-farm");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", mDataDir.c_str(), 1);
    EXPECT_EQ(engine::DataFolder::Path(), mDataDir + "/.local/share/mantis-farm");
}

}  // namespace
