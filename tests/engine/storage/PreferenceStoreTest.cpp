/*
 * Checks the preference store's typed values, its saves to a database file and its behaviour when
 * that file is damaged, read-only or impossible to create. Setters change memory, and Save or
 * Close carries the changes to disk. Discard drops the memory state, and the next use of the
 * singleton opens the database again, so tests prepare the file between those two steps.
 * GetOpenReport then tells how that opening went.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"

namespace {

using engine::PreferenceStore;

class PreferenceStoreTest : public testing_support::EngineTest {
  protected:
    // Fetched anew on each call, because reaching the instance after Discard or Close is what
    // opens the database again.
    PreferenceStore& Store() { return PreferenceStore::Instance(); }
    // Forgets the in-memory state and reads the database again, as a new run would.
    PreferenceStore& Reopen() {
        Store().Discard();
        return Store();
    }
    // Matches by prefix because the name of a set-aside database ends in a timestamp.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(mDataDir)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
};

TEST_F(PreferenceStoreTest, KeepsTypedValuesAcrossASave) {
    Store().SetString("name", "螳螂农场");
    Store().SetInt("count", -42);
    Store().SetFloat("volume", 0.3f);
    ASSERT_TRUE(Store().Save());
    auto& store = Reopen();
    EXPECT_EQ(store.GetString("name"), "螳螂农场");
    EXPECT_EQ(store.GetInt("count"), -42);
    // Compared exactly, so the float must come back from disk without any rounding.
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);
}

TEST_F(PreferenceStoreTest, AbsentAndMistypedValuesGiveTheDefault) {
    Store().SetString("text", "7");
    // The key exists but holds a string. "7" is not converted to a number, so the caller's default
    // is returned.
    EXPECT_EQ(Store().GetInt("text", 5), 5);
    EXPECT_EQ(Store().GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(Store().GetString("missing", "d"), "d");
    // Without a default the getter returns an empty optional, which lets a caller tell absence
    // from zero.
    EXPECT_FALSE(Store().GetInt("missing").has_value());
    EXPECT_TRUE(Store().HasKey("text"));
    EXPECT_FALSE(Store().HasKey("missing"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreLostWithoutASave) {
    Store().SetInt("kept", 1);
    Store().Save();
    // This overwrites a saved key in memory only, so after the reopen the value on disk, 1, must
    // return.
    Store().SetInt("kept", 2);
    Store().SetInt("lost", 3);
    auto& store = Reopen();
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("lost"));
}

TEST_F(PreferenceStoreTest, DeletesReachTheDisk) {
    for (const char* key : {"a", "b", "c"}) Store().SetInt(key, 1);
    Store().Save();
    Store().DeleteKey("a");
    Store().Save();
    EXPECT_FALSE(Reopen().HasKey("a"));
    EXPECT_TRUE(Store().HasKey("b"));
    Store().DeleteAll();
    // Set between DeleteAll and Save: the wipe must remove b and c from disk without taking this
    // newer key with them.
    Store().SetInt("after", 9);
    Store().Save();
    auto& store = Reopen();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("after"), 9);
}

TEST_F(PreferenceStoreTest, CloseSavesPendingChanges) {
    Store().SetString("k", "v");
    Store().Close();
    // Reading after Close opens the store again, so the value can only have come from disk.
    EXPECT_EQ(Store().GetString("k"), "v");
}

TEST_F(PreferenceStoreTest, ADamagedDatabaseIsKeptAsideAndAFreshStoreUsed) {
    Store().Discard();
    {
        // Written inside its own block so the stream is closed and the 8192 junk bytes are on disk
        // before the store opens the file.
        std::ofstream junk(PreferenceStore::DatabasePath(), std::ios::binary);
        junk << std::string(8192, '\x5A');
    }
    auto& store = Store();
    EXPECT_TRUE(LogContains("is damaged"));
    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
    const auto aside = FilesStartingWith("prefs.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The full size shows that the damaged file was moved whole, so its content stays available
    // for recovery.
    EXPECT_EQ(std::filesystem::file_size(mDataDir + "/" + aside[0]), 8192u);
    const PreferenceStore::OpenReport& report = store.GetOpenReport();
    EXPECT_TRUE(report.damaged);
    EXPECT_TRUE(report.keptAside);
    EXPECT_EQ(report.asidePath, mDataDir + "/" + aside[0]);
    EXPECT_TRUE(report.writable);
    EXPECT_TRUE(LogContains("kept aside as " + report.asidePath));
    // The fresh database was saved, so opening it again is normal and the damage is not reported a
    // second time.
    EXPECT_FALSE(Reopen().GetOpenReport().damaged);
    EXPECT_EQ(Store().GetInt("fresh"), 1);
}

// The damaged database cannot be moved where it is to be kept: the log says so and never that it
// was kept, and no fresh database replaces the damaged one.
TEST_F(PreferenceStoreTest, ADamagedDatabaseThatCannotBeMovedAsideIsSaidSo) {
    Store().Discard();
    std::ofstream(PreferenceStore::DatabasePath(), std::ios::binary) << std::string(8192, '\x5A');
    // Predicts the name the store will choose, its path plus the clock's milliseconds. The test
    // clock must not advance between here and the opening.
    const std::string aside = PreferenceStore::DatabasePath() + ".damaged-" + std::to_string(mClock->NowMs());
    // A directory with content already sits at that name, so the move must fail.
    std::filesystem::create_directories(aside + "/occupied");
    auto& store = Store();
    const PreferenceStore::OpenReport& report = store.GetOpenReport();
    EXPECT_TRUE(report.damaged);
    EXPECT_FALSE(report.keptAside);
    EXPECT_FALSE(report.writable);
    EXPECT_TRUE(LogContains("cannot move " + PreferenceStore::DatabasePath() + " aside"));
    EXPECT_FALSE(LogContains("kept aside as"));
    EXPECT_EQ(std::filesystem::file_size(PreferenceStore::DatabasePath()), 8192u);
}

// A read-only database is not damaged: it stays where it is, untouched, and nothing is read from it.
TEST_F(PreferenceStoreTest, AReadOnlyDatabaseIsLeftAloneAndTheStoreIsNotWritable) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    Store().SetString("k", "v");
    ASSERT_TRUE(Store().Save());
    Store().Discard();
    // The owner may read but not write. The store must treat this as not writable rather than
    // damaged, or it would set a good database aside.
    std::filesystem::permissions(PreferenceStore::DatabasePath(), std::filesystem::perms::owner_read);
    auto& store = Store();
    EXPECT_FALSE(store.GetOpenReport().writable);
    EXPECT_FALSE(store.GetOpenReport().damaged);
    EXPECT_TRUE(FilesStartingWith("prefs.db.damaged-").empty());
    EXPECT_FALSE(store.HasKey("k"));
    // Write permission has to return before the reopen, which then proves that the stored value
    // was untouched.
    std::filesystem::permissions(PreferenceStore::DatabasePath(), std::filesystem::perms::owner_all);
    EXPECT_EQ(Reopen().GetString("k"), "v");
}

TEST_F(PreferenceStoreTest, AnUnwritableFolderKeepsValuesInMemory) {
    // Discarded before the folder changes, so that the next opening happens under the impossible
    // path.
    Store().Discard();
    std::ofstream(mDataDir + "/file") << "x";
    engine::DataFolder::SetOverride(mDataDir + "/file/below");  // a folder that cannot exist
    auto& store = Store();
    store.SetInt("k", 4);
    EXPECT_EQ(store.GetInt("k"), 4);
    // The value stays readable in memory, yet Save reports false, so a caller learns that nothing
    // was persisted.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(LogContains("in memory only"));
    EXPECT_FALSE(store.GetOpenReport().writable);
    EXPECT_FALSE(store.GetOpenReport().damaged);
}

}  // namespace
