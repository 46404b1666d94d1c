/*
 * Checks how the asset folder is chosen from a list of candidates, and how the installed path is
 * put together. Folders with or without an AssetIndex.json are made inside the fixture's data
 * folder and handed to AssetRoot::Find.
 */
#include "engine/assets/AssetRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

namespace {

using engine::AssetRoot;

class AssetRootTest : public testing_support::EngineTest {
  protected:
    // Returns the full path, so the results of Find can be compared as plain strings.
    std::string Folder(const std::string& name, bool withIndex) {
        const std::filesystem::path folder = std::filesystem::path(mDataDir) / name;
        std::filesystem::create_directories(folder);
        if (withIndex) std::ofstream(folder / "AssetIndex.json") << "{}";
        return folder.string();
    }
};

TEST_F(AssetRootTest, TheFirstFolderHoldingTheIndexWins) {
    const std::string installed = Folder("share/mantis-farm", true);
    const std::string built = Folder("source/assets", true);
    const std::string empty = Folder("empty", false);
    struct Case {
        std::vector<std::string> candidates;
        std::string expected;
    };
    // The first list shows that order decides when both folders qualify. The others put an empty
    // name, a folder without the index and a missing folder first, and each must be passed over
    // without an error.
    for (const Case& c : {Case{{installed, built}, installed}, Case{{"", built}, built},
                          Case{{empty, built}, built}, Case{{mDataDir + "/gone", installed}, installed}}) {
        const AssetRoot::Found found = AssetRoot::Find(c.candidates);
        EXPECT_EQ(found.path, c.expected);
        EXPECT_EQ(found.error, "");
    }
}

TEST_F(AssetRootTest, WhenNoFolderHoldsThemTheErrorNamesEach) {
    const std::string empty = Folder("empty", false);
    const AssetRoot::Found found = AssetRoot::Find({mDataDir + "/gone", empty});
    EXPECT_EQ(found.path, "");
    // The message names the candidates in the order they were given.
    EXPECT_EQ(found.error, "no game assets (AssetIndex.json) found in " + mDataDir + "/gone nor in " + empty);
}

TEST_F(AssetRootTest, TheInstalledLayoutIsShareBesideBin) {
    EXPECT_EQ(AssetRoot::InstalledFolder("/opt/game/bin", "mantis-farm"), "/opt/game/share/mantis-farm");
    // An unknown program folder gives an empty path instead of one relative to the current folder.
    EXPECT_EQ(AssetRoot::InstalledFolder("", "mantis-farm"), "");
    EXPECT_TRUE(std::filesystem::exists(AssetRoot::ProgramFolder() + "/test_engine_assets"));
}

}  // namespace
