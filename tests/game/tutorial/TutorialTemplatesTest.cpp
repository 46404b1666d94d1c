/*
 * Cross-checks the tutorial steps placed in the shipped .prefab files against the rows of the
 * shipped Guide table. The fixture initialises the table and then scans the asset folder, so the
 * tests can compare the two sources by guide id. They check that the ids match in both directions,
 * that a group has a step it can open with, and that the farm and battle groups require the right
 * predecessor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

// Every tutorial step the shipped templates hold, by its row id, with the template it is in.
std::map<std::string, std::string> ShippedSteps() {
    // Keyed by step id, so an id found in two templates keeps only the file name read last.
    std::map<std::string, std::string> steps;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MANTIS_ASSET_DIR)) {
        if (entry.path().extension() != ".prefab") continue;
        std::ifstream in(entry.path());
        // With exceptions off, malformed JSON gives a discarded value; it is not an object, so the
        // walk below is skipped for that file.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            for (const auto& c : node.value("components", nlohmann::json::array()))
                if (c.value("class", "") == "GuideCtrl")
                    for (const auto& step : c.value("mGuideList", nlohmann::json::array()))
                        steps[step.value("mGuideID", "")] = entry.path().filename().string();
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
        };
        if (doc.is_object()) walk(doc);
    }
    return steps;
}

class TutorialTemplatesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a table that
        // did not initialise.
        ASSERT_TRUE(StaticDataInterface::Guide.Init());
        mSteps = ShippedSteps();
    }
    std::map<std::string, std::string> mSteps;
};

TEST_F(TutorialTemplatesTest, EveryStepHasItsRowAndEveryRowIsAStepOfSomeTemplate) {
    // Without steps the loop below would check nothing, so an empty scan is reported here first.
    ASSERT_FALSE(mSteps.empty());
    for (const auto& [id, prefab] : mSteps)
        EXPECT_NE(StaticDataInterface::Guide.GetGuideData(id), nullptr) << id << " in " << prefab;
    for (const auto& [id, row] : StaticDataInterface::Guide.mDatas)
        EXPECT_TRUE(mSteps.contains(id)) << "no template shows the Guide row " << id;
}

TEST_F(TutorialTemplatesTest, EveryGroupCanOpenWithAStepOfIndexOneOrABeginStep) {
    std::set<int> groups, openable;
    for (const auto& [id, prefab] : mSteps) {
        const Static_Guide_t* row = StaticDataInterface::Guide.GetGuideData(id);
        // A step without a row is already reported by the test above; here it only must not be
        // dereferenced.
        if (!row) continue;
        groups.insert(row->ID);
        if (row->Index == 1 || row->IsBegin) openable.insert(row->ID);
    }
    // openable is a subset of groups, so they differ exactly when a group has no opening step: one
    // with only Index 2 and 3 and no IsBegin is in groups alone.
    EXPECT_EQ(groups, openable);
}

TEST_F(TutorialTemplatesTest, TheGroupsOfTheFarmAndTheBattleFollowEachOther) {
    // Pairs of a group and the group it requires, giving the chain 1, 101, 102, 103, 13.
    const std::pair<int, int> order[] = {{101, 1}, {102, 101}, {103, 102}, {13, 103}};
    for (const auto& [group, before] : order)
        for (const Static_Guide_t* row : StaticDataInterface::Guide.GetGuideGroup(group)) {
            SCOPED_TRACE(row->GuideID);
            EXPECT_EQ(row->RequireGuideGroupID, before);
        }
    EXPECT_EQ(StaticDataInterface::Guide.GetStartGuideGroupID(), 1);
}

}  // namespace
