/*
 * Checks that instantiating a prefab carries tags and 2D contact shape fields from JSON onto live
 * game objects. The fixture writes a prefab and a matching asset index into the test's data
 * folder, then opens the catalogue there, so Template::Instantiate can resolve the key. Results
 * come back as an object tree plus a list of errors, and the tests read both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Template.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ContactTemplateTest : public testing_support::EngineTest {
  protected:
    void WriteOnly(const std::string& key, const std::string& text) {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before Open reads the folder.
        std::ofstream(mDataDir + "/" + key) << text;
        nlohmann::json index{{"assets", {{{"key", key}, {"file", key}}}}};
        std::ofstream(mDataDir + "/AssetIndex.json") << index.dump();
        AssetCatalogue::Instance().Open(mDataDir);
    }
};

TEST_F(ContactTemplateTest, TemplatesSetTagsAndContactShapes) {
    WriteOnly("Wall.prefab", R"({"tag": "Wall",
      "components": [{"class": "BoxShape2D", "size": [0.5, 6], "isTrigger": false}],
      "children": [{"name": "Body", "tag": "Inner", "components": [{"class": "CapsuleCollider", "radius": 0.7,
                                                                     "isTrigger": true}]}]})");
    const Template::Result r = Template::Instantiate("Wall.prefab", nullptr);
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_EQ(r.root->GetTag(), "Wall");
    EXPECT_TRUE(r.root->CompareTag("Wall"));
    // size is given as [x, y], so [0.5, 6] puts 6 in y.
    EXPECT_EQ(r.root->GetComponent<BoxShape2D>()->size.y, 6);
    GameObject* body = r.root->Find("Body");
    EXPECT_EQ(body->GetTag(), "Inner");
    EXPECT_FLOAT_EQ(body->GetComponent<CapsuleCollider>()->radius, 0.7f);
    EXPECT_TRUE(body->GetComponent<CapsuleCollider>()->isTrigger);
}

TEST_F(ContactTemplateTest, UntaggedByDefaultAndATagMustBeText) {
    WriteOnly("Bad.prefab", R"({"tag": 3})");
    const Template::Result r = Template::Instantiate("Bad.prefab", nullptr);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("tag expects a text"), std::string::npos) << r.errors[0];
    // A bad tag adds an error but does not stop the build: the root exists and keeps the default
    // tag.
    EXPECT_EQ(r.root->GetTag(), "Untagged");
}

}  // namespace
