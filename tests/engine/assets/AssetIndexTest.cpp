/*
 * Builds asset indexes from folders on disk and checks what the catalogue then serves from them.
 * Most tests write small files into the fixture's data folder, let AssetIndexBuilder write the
 * index there, and open the folder with the AssetCatalogue singleton. The files must exist before
 * Write runs, and Open must come after it, since the catalogue answers from the index. One test
 * instead compares the game's own index with a fresh build.
 */
#include "engine/assets/AssetIndexBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class AssetIndexTest : public testing_support::EngineTest {
  protected:
    // Creates the parent folders as needed and replaces an earlier file of the same key. The
    // temporary stream is closed at the end of the statement, so the text is on disk before the
    // index is built.
    void Put(const std::string& key, const std::string& text = "x") {
        fs::create_directories(fs::path(mDataDir + "/" + key).parent_path());
        std::ofstream(mDataDir + "/" + key) << text;
    }
};

// The shipped index must match the shipped files: rebuild it with the asset_index target after
// adding, moving or labelling assets.
TEST_F(AssetIndexTest, TheShippedIndexListsExactlyTheShippedFiles) {
    std::ifstream in(std::string(MANTIS_ASSET_DIR) + "/AssetIndex.json");
    ASSERT_TRUE(in) << "assets/Game/AssetIndex.json is missing";
    const nlohmann::json shipped = nlohmann::json::parse(in);
    // Comparing whole JSON values catches both a file left out of the index and an entry whose
    // file is gone.
    EXPECT_EQ(shipped, engine::AssetIndexBuilder::Build(MANTIS_ASSET_DIR))
        << "the asset index is out of date: cmake --build --preset release --target asset_index";
    ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    // The catalogue must also lead from each key to a real file, not just hold the same list as
    // the builder.
    for (const auto& [key, entry] : engine::AssetCatalogue::Instance().Entries())
        EXPECT_TRUE(fs::is_regular_file(*engine::AssetCatalogue::Instance().PathOf(key))) << key;
}

TEST_F(AssetIndexTest, LabelsComeFromKeysAndFolderPrefixes) {
    Put("AssetLabels.json",
        R"({"labels": {"preload": ["Common/", "Dialog/A.prefab"], "battle": ["Common/Skill/"]}})");
    // Five of these seven are indexed; the names or folders starting with a dot are left out, and
    // so is the labels file itself. CommonImage shows that the prefix Common/ matches a folder and
    // not merely the first letters, while Dialog/A.prefab is labelled as a single key.
    for (const char* key : {"Common/Skill/S1.asset", "Common/B.txt", "Dialog/A.prefab", "Dialog/B.prefab",
                            "CommonImage/C.svg", ".hidden/x", "Dialog/.swp"})
        Put(key);
    ASSERT_TRUE(engine::AssetIndexBuilder::Write(mDataDir));
    auto& catalogue = engine::AssetCatalogue::Instance();
    ASSERT_TRUE(catalogue.Open(mDataDir));
    EXPECT_EQ(catalogue.Entries().size(), 5u);
    EXPECT_EQ(catalogue.KeysWithLabel("preload"),
              (std::vector<std::string>{"Common/B.txt", "Common/Skill/S1.asset", "Dialog/A.prefab"}));
    EXPECT_EQ(catalogue.KeysWithLabel("battle"), (std::vector<std::string>{"Common/Skill/S1.asset"}));
    EXPECT_EQ(catalogue.ReadText("Dialog/B.prefab"), "x");
}

TEST_F(AssetIndexTest, KeysOfTheGameAreServedByFilesOfAnotherName) {
    Put("AssetLabels.json", R"({"labels": {"preload": ["Sound/GetGold.mp3"]}})");
    Put("AssetKeys.json",
        R"({"keys": {"Sound/GetGold.mp3": "Sound/Coin.wav", "Sound/baozha": "Sound/Coin.wav"}})");
    Put("Sound/Coin.wav", "RIFF");
    ASSERT_TRUE(engine::AssetIndexBuilder::Write(mDataDir));
    auto& catalogue = engine::AssetCatalogue::Instance();
    ASSERT_TRUE(catalogue.Open(mDataDir));
    // Two alias keys and the one real file make three entries. A label may name an alias, and it
    // then lists that alias and not the file behind it.
    EXPECT_EQ(catalogue.Entries().size(), 3u);
    EXPECT_EQ(catalogue.PathOf("Sound/GetGold.mp3"), catalogue.PathOf("Sound/Coin.wav"));
    EXPECT_EQ(catalogue.ReadText("Sound/baozha"), "RIFF");
    EXPECT_EQ(catalogue.KeysWithLabel("preload"), std::vector<std::string>{"Sound/GetGold.mp3"});
}

TEST_F(AssetIndexTest, AKeyWithoutItsFileFailsTheIndex) {
    struct Case {
        const char* keys;
        const char* error;
    };
    // An alias must point at a real file, not at a missing one or at another alias, and it must
    // not take the key of a file that exists. The last text is valid JSON, but its keys are a list
    // where an object is needed.
    const Case cases[] = {
        {R"({"keys": {"Sound/GetGold.mp3": "Sound/Missing.wav"}})", "key Sound/GetGold.mp3 has no file"},
        {R"({"keys": {"Sound/A.mp3": "Sound/B.mp3", "Sound/B.mp3": "Sound/Coin.wav"}})",
         "key Sound/A.mp3 has no file"},
        {R"({"keys": {"Sound/Coin.wav": "Sound/Other.wav"}})", "key Sound/Coin.wav is a file of its own"},
        {R"({"keys": ["Sound/Coin.wav"]})", "AssetKeys.json is broken"},
    };
    Put("Sound/Coin.wav");
    Put("Sound/Other.wav");
    // Each round overwrites AssetKeys.json, so only one mistake is present at a time.
    for (const Case& c : cases) {
        Put("AssetKeys.json", c.keys);
        EXPECT_FALSE(engine::AssetIndexBuilder::Write(mDataDir)) << c.keys;
        EXPECT_TRUE(LogContains(c.error)) << c.keys;
    }
}

TEST_F(AssetIndexTest, ABrokenLabelsFileIsReported) {
    // This parses as JSON but has the wrong shape, so the builder must check the structure as well
    // as the syntax.
    Put("AssetLabels.json", "{\"labels\": [1]}");
    EXPECT_FALSE(engine::AssetIndexBuilder::Write(mDataDir));
    EXPECT_TRUE(LogContains("AssetLabels.json is broken"));
}

TEST_F(AssetIndexTest, ResourcesAreFoundByNameWithoutExtension) {
    Put("Resources/Sound/GetGold.mp3");
    Put("Resources/Sound/GetGoldBig.mp3");
    ASSERT_TRUE(engine::AssetIndexBuilder::Write(mDataDir));
    auto& catalogue = engine::AssetCatalogue::Instance();
    ASSERT_TRUE(catalogue.Open(mDataDir));
    // The name must match in full up to the extension: GetGoldBig does not get in the way, and the
    // shorter Sound/Get finds nothing. A key that climbs out of the folder yields no text.
    EXPECT_EQ(catalogue.ResourceKey("Sound/GetGold"), "Resources/Sound/GetGold.mp3");
    EXPECT_FALSE(catalogue.ResourceKey("Sound/Get").has_value());
    EXPECT_FALSE(catalogue.ReadText("../outside").has_value());
}

}  // namespace
