/*
 * Checks how ResourcesSettings loads its preload list from the JSON file in the asset catalogue
 * and how long the result lives. Instance returns null and logs while the file is absent or
 * unreadable and tries again at the next use; after one success it keeps the same object whatever
 * happens to the file. Tests swap the catalogue through UseSettingsFile.
 */
#include "framework/ResourcesSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "support/EngineTest.h"

namespace {

using Paths = std::vector<std::string>;

class ResourcesSettingsTest : public testing_support::EngineTest {
  protected:
    // A catalogue in the test's own folder holding the settings file with this text, or none.
    void UseSettingsFile(const std::optional<std::string>& text) {
        const std::string root = mDataDir + "/assets";
        // The whole tree is removed first, so passing no text really leaves a catalogue without a
        // settings file, even after an earlier call wrote one.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/Resources");
        if (text) std::ofstream(root + "/Resources/ResourcesSettingsObject.json") << *text;
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(root));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
    }
};

TEST_F(ResourcesSettingsTest, TheShippedListPreloadsTheTablesItLabels) {
    ResourcesSettings* settings = ResourcesSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetPreloadList(), (Paths{"CSV/Config.csv", "CSV/Chapter.csv", "CSV/Guide.csv"}));
    // This is the common beginning of both error messages, the one for an absent file and the one
    // for an unreadable file.
    EXPECT_FALSE(LogContains("Resources设置"));
}

TEST_F(ResourcesSettingsTest, ThePreloadListKeepsTheFileOrderAndOnlyPreloadLabels) {
    UseSettingsFile(R"({"mResourcesList": [["Z/z.prefab", "Preload"], ["A/a.prefab", "None"],
                                           ["M/m.mp3", "Preload"], ["B/b.txt", "Preload"]]})");
    ResourcesSettings* settings = ResourcesSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetPreloadList(), (Paths{"Z/z.prefab", "M/m.mp3", "B/b.txt"}));
    // Running Init again on a loaded object must not replace the shared instance.
    settings->Init();
    EXPECT_EQ(ResourcesSettings::Instance(), settings);
}

TEST_F(ResourcesSettingsTest, AMissingFileIsLoggedAtEveryUseUntilItAppears) {
    UseSettingsFile(std::nullopt);
    EXPECT_EQ(ResourcesSettings::Instance(), nullptr);
    EXPECT_EQ(ResourcesSettings::Instance(), nullptr);
    EXPECT_EQ(LogCount("Resources设置文件不存在"), 2);

    UseSettingsFile(R"({"mResourcesList": [["Common/a.txt", "Preload"]]})");
    ResourcesSettings* settings = ResourcesSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetPreloadList(), Paths{"Common/a.txt"});

    UseSettingsFile(std::nullopt);  // loaded once: later uses keep it
    EXPECT_EQ(ResourcesSettings::Instance(), settings);
    EXPECT_EQ(LogCount("Resources设置文件不存在"), 2);
}

TEST_F(ResourcesSettingsTest, AnUnreadableFileCountsAsNoSettings) {
    // Besides broken JSON, a wrong shape rejects the whole file: a label in the wrong case, an
    // object in place of the array, and an entry without a label.
    for (const char* text :
         {"not json", R"({"mResourcesList": [["a.txt", "preload"]]})",
          R"({"mResourcesList": {"a.txt": "Preload"}})", R"({"mResourcesList": [["a.txt"]]})"}) {
        UseSettingsFile(text);
        mLog.clear();
        EXPECT_EQ(ResourcesSettings::Instance(), nullptr) << text;
        EXPECT_TRUE(LogContains("Resources设置文件无法读取：Resources/ResourcesSettingsObject.json")) << text;
    }
    // An object without the list is valid and means an empty preload. It loads here after four
    // failures, since none of them was kept.
    UseSettingsFile("{}");
    ASSERT_NE(ResourcesSettings::Instance(), nullptr);
    EXPECT_TRUE(ResourcesSettings::Instance()->GetPreloadList().empty());
}

}  // namespace
