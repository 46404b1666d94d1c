#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/Template.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

class TemplateLintTest : public testing_support::EngineTest {};

TEST_F(TemplateLintTest, EveryShippedTemplateBindsWithTheGamesComponents) {
    ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    GameScenes::Register();
    // Guide step lists name rows of the shipped Guide table.
    StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
    ASSERT_TRUE(StaticDataInterface::Guide.Init());
    size_t templates = 0;
    for (const auto& [key, entry] : engine::AssetCatalogue::Instance().Entries())
        templates += key.ends_with(".prefab");
    ASSERT_GT(templates, 0u);
    const std::vector<std::string> errors = engine::Template::Lint();
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
