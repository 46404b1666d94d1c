#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"

namespace {

using engine::PreferenceStore;

class PreferenceStoreTest : public testing_support::EngineTest {
  protected:
    PreferenceStore& Store() { return PreferenceStore::Instance(); }
    // Forgets the in-memory state and reads the database again, as a new run would.
    PreferenceStore& Reopen() {
        Store().Discard();
        return Store();
    }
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
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);
}

TEST_F(PreferenceStoreTest, AbsentAndMistypedValuesGiveTheDefault) {
    Store().SetString("text", "7");
    EXPECT_EQ(Store().GetInt("text", 5), 5);
    EXPECT_EQ(Store().GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(Store().GetString("missing", "d"), "d");
    EXPECT_FALSE(Store().GetInt("missing").has_value());
    EXPECT_TRUE(Store().HasKey("text"));
    EXPECT_FALSE(Store().HasKey("missing"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreLostWithoutASave) {
    Store().SetInt("kept", 1);
    Store().Save();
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
    EXPECT_EQ(Store().GetString("k"), "v");
}

TEST_F(PreferenceStoreTest, ADamagedDatabaseIsKeptAsideAndAFreshStoreUsed) {
    Store().Discard();
    {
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
    EXPECT_EQ(std::filesystem::file_size(mDataDir + "/" + aside[0]), 8192u);
    EXPECT_EQ(Reopen().GetInt("fresh"), 1);
}

TEST_F(PreferenceStoreTest, AnUnwritableFolderKeepsValuesInMemory) {
    Store().Discard();
    std::ofstream(mDataDir + "/file") << "x";
    engine::DataFolder::SetOverride(mDataDir + "/file/below");  // a folder that cannot exist
    auto& store = Store();
    store.SetInt("k", 4);
    EXPECT_EQ(store.GetInt("k"), 4);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(LogContains("in memory only"));
}

}  // namespace
