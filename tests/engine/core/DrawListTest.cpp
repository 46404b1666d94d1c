/*
 * Checks that a draw list hands out clean commands after it was cleared, even where it reuses
 * their storage. One command is filled with values in its fields, the list is cleared, and the
 * next command is compared with a newly constructed one. At the end, added and made commands are
 * mixed to check their order.
 */
#include "engine/core/DrawList.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A command reused from an earlier frame must carry nothing of what it drew then.
TEST(DrawListTest, ACommandMadeAfterAClearIsADefaultOneWhateverItsStorageDrewBefore) {
    DrawList list;
    DrawCommand& used = list.Next();
    used.kind = DrawCommand::Kind::Mesh;
    used.source = "Battle/Units/Mantis(Clone)/Body:shenti";
    used.spriteKey = "Common/Battle/Mantis/Body.png";
    used.spriteFile = "/assets/Common/Battle/Mantis/Body.svg";
    // One corner is enough to dirty the array; all four are compared later.
    used.corners[2] = {4, 5};
    used.uv = {1, 0, -1, 1};
    used.color = {1, 0, 0, 0.5f};
    used.runs.push_back({"-35", {1, 0, 0, 1}});
    used.fontSize = 64;
    used.align = TextAlign::LowerRight;
    used.hasOutline = true;
    used.outlineColor = {1, 1, 1, 1};
    used.vertices.push_back({{1, 2}, {1, 1, 1, 1}, {0, 1}});
    used.indices = {0, 1, 2};
    used.fade = 0.5f;
    used.hitBlend = -1;
    used.hitColor = {1, 1, 0, 1};
    used.negative = 1;
    used.clipped = true;
    used.clip = {1, 2, 3, 4};
    // The reference to the used command is not touched after this, since the list may hand its
    // storage out again.
    list.Clear();
    EXPECT_TRUE(list.Commands().empty());

    const DrawCommand& fresh = list.Next();
    // Comparing with a constructed command keeps the test right when a default value changes. A
    // new field of the command needs a line both above, to dirty it, and below, to compare it.
    const DrawCommand expected;
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(fresh.kind, expected.kind);
    EXPECT_EQ(fresh.source, "");
    EXPECT_EQ(fresh.spriteKey, "");
    EXPECT_EQ(fresh.spriteFile, "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fresh.corners[i], expected.corners[i]) << i;
    EXPECT_EQ(fresh.uv, expected.uv);
    EXPECT_EQ(fresh.color, expected.color);
    EXPECT_TRUE(fresh.runs.empty());
    EXPECT_EQ(fresh.fontSize, expected.fontSize);
    EXPECT_EQ(fresh.align, expected.align);
    EXPECT_EQ(fresh.hasOutline, expected.hasOutline);
    EXPECT_EQ(fresh.outlineColor, expected.outlineColor);
    EXPECT_TRUE(fresh.vertices.empty());
    EXPECT_TRUE(fresh.indices.empty());
    EXPECT_EQ(fresh.fade, expected.fade);
    EXPECT_EQ(fresh.hitBlend, expected.hitBlend);
    EXPECT_EQ(fresh.hitColor, expected.hitColor);
    EXPECT_EQ(fresh.negative, expected.negative);
    EXPECT_EQ(fresh.clipped, expected.clipped);
    EXPECT_EQ(fresh.clip, expected.clip);
    // Added commands and made ones keep their order.
    list.Add(DrawCommand{});
    // The command is filled through the returned reference, so it is in the list before its source
    // is set.
    list.Next().source = "last";
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands().back().source, "last");
}

}  // namespace
