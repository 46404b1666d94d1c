#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/Template.h"
#include "guide/GuideCtrl.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

class TemplateLintTest : public testing_support::EngineTest {
  protected:
    void OpenShipped() {
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        // Guide step lists name rows of the shipped Guide table.
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        ASSERT_TRUE(StaticDataInterface::Guide.Init());
    }
    // Replaces the key's template by a copy whose first member of that name anywhere in it holds the
    // value; false when the template has no such member.
    bool Plant(const std::string& key, const std::string& member, const nlohmann::json& value) {
        engine::AssetCatalogue& catalogue = engine::AssetCatalogue::Instance();
        std::ifstream in(*catalogue.PathOf(key));
        nlohmann::json doc = nlohmann::json::parse(in);
        if (!SetFirst(doc, member, value)) return false;
        const std::filesystem::path planted = std::filesystem::path(mDataDir) / key;
        std::filesystem::create_directories(planted.parent_path());
        std::ofstream(planted) << doc.dump(1);
        catalogue.Add({key, std::filesystem::relative(planted, catalogue.Root()).string(), {}});
        return true;
    }
    static bool SetFirst(nlohmann::json& node, const std::string& member, const nlohmann::json& value) {
        if (node.is_object() && node.contains(member)) {
            node[member] = value;
            return true;
        }
        if (!node.is_structured()) return false;
        for (auto& child : node)
            if (SetFirst(child, member, value)) return true;
        return false;
    }
};

TEST_F(TemplateLintTest, EveryShippedTemplateBindsWithTheGamesComponents) {
    OpenShipped();
    size_t templates = 0;
    for (const auto& [key, entry] : engine::AssetCatalogue::Instance().Entries())
        templates += key.ends_with(".prefab");
    ASSERT_GT(templates, 0u);
    const std::vector<std::string> errors = engine::Template::Lint();
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

// An enumeration member out of its range (the guide reads a tip position as an index into its
// offsets) is a binding error of its template, node and member, in whichever shipped template it is
// planted, and the step never reaches the guide.
TEST_F(TemplateLintTest, AnEnumerationMemberOutOfItsRangeIsFoundInTheShippedTemplates) {
    OpenShipped();
    struct Case {
        const char* key;
        const char* member;
        nlohmann::json value;
        const char* error;
    };
    const Case cases[] = {
        {"UI/Guide/MainSceneGuide.prefab", "mGuideTipsPosition", 50000000,
         "UI/Guide/MainSceneGuide.prefab: MainSceneGuide GuideCtrl.mGuideList: step 0 (G1_1) "
         "mGuideTipsPosition "
         "is 50000000, out of its range 0 to 2"},
        {"Scene/BattleScene/BattleScene.prefab", "mGuideType", -1,
         "mGuideType is -1, out of its range 0 to 3"},
        {"UI/Main/MainHud.prefab", "mRedType", 14, "RedTipWidget.mRedType: is 14, out of its range 0 to 13"},
        {"UI/Mantis/MantisSpineRoot.prefab", "mMantisIdleTypes", nlohmann::json::array({1, 4}),
         "MantisSpineRoot.mMantisIdleTypes: item 1 is 4, out of its range 0 to 3"},
        {"Dialog/MyMantis/MyMantisDialog.prefab", "movementType", 18446744073709551615ull,
         "ScrollRect.movementType: is 18446744073709551615, out of its range 0 to 2"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(Plant(c.key, c.member, c.value)) << c.key << " has no " << c.member;
    const std::vector<std::string> errors = engine::Template::Lint();
    const auto reports = [](const std::string& error, const Case& c) {
        return error.rfind(std::string(c.key) + ": ", 0) == 0 && error.find(c.error) != std::string::npos;
    };
    for (const Case& c : cases)
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return reports(e, c);
        })) << c.error;
    // A planted template nested in others is reported there too, under its own key.
    for (const std::string& error : errors)
        EXPECT_TRUE(
            std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return reports(error, c); }))
            << "not planted: " << error;

    const engine::Template::Result guide = engine::Template::Instantiate(cases[0].key, nullptr);
    ASSERT_NE(guide.root, nullptr);
    const GuideCtrl* steps = guide.root->GetComponent<GuideCtrl>();
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->mGuideList.empty()) << "a step out of range is not handed to the guide";
}

}  // namespace
