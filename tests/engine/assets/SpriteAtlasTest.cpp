/*
 * Checks how an atlas is read from JSON content: sprites stay in listed order, with the file as
 * their key, and unusable content gives null plus a log line naming the atlas.
 */
#include "engine/assets/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using engine::SpriteAtlas;

class SpriteAtlasTest : public testing_support::EngineTest {};

TEST_F(SpriteAtlasTest, ListsItsSpritesInOrderWithTheirFiles) {
    auto atlas = SpriteAtlas::FromContent("a", R"json({"sprites": [{"name": "b(Clone)", "file": "S/b.svg"},
                                                               {"name": "a", "file": "S/a.svg"}]
})json");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->sprites.size(), 2u);
    // The list is not sorted ("b(Clone)" stays ahead of "a"), and the name keeps its "(Clone)"
    // suffix.
    EXPECT_EQ(atlas->sprites[0]->name, "b(Clone)");
    EXPECT_EQ(atlas->sprites[0]->key, "S/b.svg");
    EXPECT_EQ(atlas->sprites[1]->name, "a");
}

TEST_F(SpriteAtlasTest, ContentThatIsNoAtlasGivesNone) {
    for (const char* content : {"", "not json", "[]", R"({"sprites": {}})", R"({"sprites": [{"name": "a"}]})",
                                R"({"sprites": [{"name": 1, "file": "x"}]})", R"({"sprites": ["a"]})"}) {
        // One bad entry, such as a missing file or a numeric name, rejects the whole atlas.
        EXPECT_EQ(SpriteAtlas::FromContent("SpriteAtlas/x.spriteatlas", content), nullptr) << content;
        EXPECT_TRUE(LogContains("SpriteAtlas/x.spriteatlas")) << content;
    }
}

}  // namespace
