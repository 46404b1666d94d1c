/*
 * Checks how text with colour tags is split into runs of one colour each and how colour names and
 * hex values are parsed. Each case gives the marked-up text and the runs expected for it, with
 * white as the colour outside any tag. A tag that cannot be used stays in the text as written.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Color kWhite{1, 1, 1, 1};

struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichTextTest, SplitsColourTagsIntoRuns) {
    // A closing tag returns to the enclosing colour, so z is red again after the blue y. An
    // unknown colour keeps both its opening and closing tag as plain text, and an unclosed tag
    // colours everything to the end.
    const RichCase cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"a<color=#FF0000>b</color>c", {{"a", kWhite}, {"b", {1, 0, 0, 1}}, {"c", kWhite}}},
        {"<color=#00FF0080>半</color>", {{"半", {0, 1, 0, 128 / 255.0f}}}},
        {"<color=red>x<color=\"blue\">y</color>z</color>",
         {{"x", {1, 0, 0, 1}}, {"y", {0, 0, 1, 1}}, {"z", {1, 0, 0, 1}}}},
        {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad</color>", kWhite}}},
        {"<b>bold</b> 1 < 2", {{"<b>bold</b> 1 < 2", kWhite}}},
        {"open <color=red>never closed", {{"open ", kWhite}, {"never closed", {1, 0, 0, 1}}}},
    };
    for (const RichCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto runs = ParseRichText(c.text, kWhite);
        // Stops before the loop would index past the shorter list.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].color, c.runs[i].color);
        }
    }
}

TEST(RichTextTest, ParsesHexAndNamedColours) {
    // Exact comparison works because the expected channels are built by dividing each byte by 255,
    // and six digits give an alpha of 1.
    EXPECT_EQ(ParseColor("#336699"), (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}));
    EXPECT_EQ(ParseColor("white"), kWhite);
    EXPECT_FALSE(ParseColor("#12345"));
    EXPECT_FALSE(ParseColor("mauve"));
}

}  // namespace
