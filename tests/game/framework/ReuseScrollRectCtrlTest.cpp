/*
 * Tests a scrolling list that shows many entries with few cells by rebinding cells as they leave
 * the viewport. FakeSource supplies sizes, counts and cells and writes the bound entry's index
 * into each cell's text, so a test can see what a cell shows. A test calls Build, sets up the
 * source and then calls InitComponent; after that it scrolls through ScrollTo or changes the count
 * and calls RefreshScroll. ExpectVisibleEntriesShown works out independently which entries belong
 * in the viewport and compares them with the cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A list screen: cells with a text that shows their entry.
struct FakeSource : IReuseScrollRect {
    Vector2 size{200, 100};
    Vector2 gap{10, 10};
    int count = 0;
    int perLine = 3;
    int bottom = 0;
    GameObject* content = nullptr;
    std::vector<GameObject*> cells;
    // Counts the bindings, which lets tests prove that a scroll or a refresh left cells alone.
    int updates = 0;

    Vector2 GetItemSize() override { return size; }
    Vector2 GetItemGap() override { return gap; }
    int GetAllDataCount() override { return count; }
    // May be called again when the list grows. New cells go to the end of `cells`, so the item
    // index passed to UpdateItem stays valid across batches.
    std::vector<GameObject*> CreateUIItems(int n) override {
        std::vector<GameObject*> made;
        for (int i = 0; i < n; ++i) {
            GameObject* cell = CreateUiObject(content, "Cell" + std::to_string(cells.size()));
            RectTransform::Of(cell)->sizeDelta = size;
            cell->AddComponent<Text>();
            cells.push_back(cell);
            made.push_back(cell);
        }
        return made;
    }
    void UpdateItem(int itemIndex, int dataIndex) override {
        ++updates;
        cells[static_cast<size_t>(itemIndex)]->GetComponent<Text>()->text = std::to_string(dataIndex);
    }
    int GetEachLineCount() override { return perLine; }
    int GetBottom() override { return bottom; }
};

class ReuseScrollRectCtrlTest : public testing_support::EngineTest {
  protected:
    // A scroll view of the given size on a canvas, scrolling on one axis.
    void Build(Vector2 viewSize, bool vertical) {
        GameObject* canvas = World::Instance().GetActiveScene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = CreateUiObject(canvas, "List");
        RectTransform::Of(view)->sizeDelta = viewSize;
        mScroll = view->AddComponent<ScrollRect>();
        mScroll->horizontal = !vertical;
        mScroll->vertical = vertical;
        // Clamping and no inertia keep the content from overshooting or drifting on, so the
        // position does not change by itself in the steps after a scroll.
        mScroll->movementType = ScrollRect::MovementType::Clamped;
        mScroll->inertia = false;
        GameObject* content = CreateUiObject(view, "Content");
        auto* rt = RectTransform::Of(content);
        // The content stretches across the viewport on the fixed axis and hangs from its top or
        // left edge on the scrolling one. With the pivot at the top left, the anchored position
        // directly gives the scrolled distance.
        if (vertical)
            rt->SetAnchors({0, 1}, {1, 1});
        else
            rt->SetAnchors({0, 0}, {0, 1});
        rt->pivot = {0, 1};
        rt->sizeDelta = {0, 0};
        mScroll->content = rt;
        mSource.content = content;
        mList = view->AddComponent<ReuseScrollRectCtrl>();
        Step();  // the view reports changes from its second frame on
    }

    // Scrolls so that the content's top lies `offset` units above the viewport's top (vertical) or
    // its left edge `offset` left of the viewport's (horizontal), and lets the view report it.
    void ScrollTo(float offset) {
        // Content no longer than the viewport leaves nothing hidden; t then stays 0, which avoids
        // a division by zero and means the start of the list.
        const float hidden = mScroll->vertical ? Content().h - View().h : Content().w - View().w;
        const float t = hidden > 0 ? offset / hidden : 0;
        if (mScroll->vertical)
            mScroll->SetVerticalNormalizedPosition(1 - t);
        else
            mScroll->SetHorizontalNormalizedPosition(t);
        Step();
    }
    RectF View() { return RectTransform::Of(mScroll->GetGameObject())->GetRect(); }
    RectF Content() { return mScroll->content->GetRect(); }

    const ItemStruct* CellShowing(int dataIndex) {
        // A hidden cell keeps the index it was last bound to, so the index alone does not prove
        // that an entry is on screen.
        for (const ItemStruct& item : mList->itemStructs)
            if (item.dataIndex == dataIndex && item.transform->GetGameObject()->IsActiveSelf()) return &item;
        return nullptr;
    }
    Vector2 PositionOf(const ItemStruct& item) {
        const Vector3 p = item.transform->GetGameObject()->GetTransform().localPosition;
        return {p.x, p.y};
    }
    std::string TextOf(const ItemStruct& item) {
        return item.transform->GetGameObject()->GetComponent<Text>()->text;
    }

    // Every entry of every line that reaches into the viewport is shown by a cell of its own, at its
    // place, with its own index.
    void ExpectVisibleEntriesShown() {
        const bool vertical = mScroll->vertical;
        // Scrolling down moves the content up, to positive y, while scrolling right moves it to
        // negative x; the sign is turned so that both offsets grow from 0.
        const float offset =
            vertical ? mScroll->content->GetAnchoredPosition().y : -mScroll->content->GetAnchoredPosition().x;
        const float pitch = vertical ? mSource.size.y + mSource.gap.y : mSource.size.x + mSource.gap.x;
        const float length = vertical ? View().h : View().w;
        // A horizontal list is a single row, whatever the source's perLine says.
        const int perLine = vertical ? mSource.perLine : 1;
        const int firstLine = static_cast<int>(offset / pitch);
        // With a viewport of 1000, a pitch of 110 and offset 120, the lines run from 120 / 110 = 1
        // to 1120 / 110 = 10, both included.
        const int lastLine = static_cast<int>((offset + length) / pitch);
        for (int line = firstLine; line <= lastLine; ++line)
            for (int d = line * perLine; d < (line + 1) * perLine && d < mSource.count; ++d) {
                const ItemStruct* item = CellShowing(d);
                ASSERT_NE(item, nullptr) << "entry " << d << " at offset " << offset;
                EXPECT_EQ(TextOf(*item), std::to_string(d));
                const Vector2 p = PositionOf(*item);
                if (vertical)
                    EXPECT_FLOAT_EQ(p.y, -(mSource.size.y * 0.5f + pitch * static_cast<float>(line)));
                else
                    EXPECT_FLOAT_EQ(p.x, pitch * static_cast<float>(d) + mSource.size.x * 0.5f);
            }
    }

    FakeSource mSource;
    ScrollRect* mScroll = nullptr;
    ReuseScrollRectCtrl* mList = nullptr;
};

TEST_F(ReuseScrollRectCtrlTest, TenThousandEntriesKeepOnlyTheCellsTheViewportNeeds) {
    Build({660, 1000}, true);
    mSource.count = 10000;
    mList->InitComponent(&mSource);
    // ceil(1000 / 110) + 2 = 12 lines of 3.
    ASSERT_EQ(mList->uiItems.size(), 36u);
    // 10000 entries in lines of 3 make 3334 lines, the last holding a single entry.
    EXPECT_FLOAT_EQ(Content().h, 3334 * 110.0f);
    // The offsets mix small moves with jumps far beyond the 12 lines held, in both directions.
    // 366000 lies past the largest offset, 366740 - 1000 = 365740, and the check therefore reads
    // the actual position instead of the requested one.
    for (float offset : {55.0f, 120.0f, 2000.0f, 150000.0f, 366000.0f, 90000.0f, 3000.0f, 0.0f}) {
        ScrollTo(offset);
        EXPECT_EQ(mSource.cells.size(), 36u);
        ExpectVisibleEntriesShown();
    }
    // A fling to the very end in one event, and the last entry is shown.
    ScrollTo(Content().h - View().h);
    ExpectVisibleEntriesShown();
    ASSERT_NE(CellShowing(9999), nullptr);
    // 9999 = 3333 * 3, so the last entry stands alone in column 0 of its line.
    EXPECT_EQ(CellShowing(9999)->rankIndex, 0);
}

TEST_F(ReuseScrollRectCtrlTest, PartialLastLineIsRefilledBeforeNewLinesStartAbove) {
    Build({660, 300}, true);
    mSource.count = 20;
    mList->InitComponent(&mSource);
    ASSERT_EQ(mList->uiItems.size(), 15u);  // 5 lines of 3
    ScrollTo(Content().h - View().h);
    ASSERT_NE(CellShowing(18), nullptr);
    ASSERT_NE(CellShowing(19), nullptr);
    EXPECT_EQ(CellShowing(18)->rankIndex, 0);
    EXPECT_EQ(CellShowing(19)->rankIndex, 1);
    EXPECT_EQ(mList->itemStructs[static_cast<size_t>(mList->headItem)].dataIndex, 5);
    // Back up far enough for one step: columns 1 and 0 of the head's line come first.
    ScrollTo(260);
    ASSERT_NE(CellShowing(4), nullptr);
    ASSERT_NE(CellShowing(3), nullptr);
    EXPECT_EQ(CellShowing(4)->rankIndex, 1);
    EXPECT_FLOAT_EQ(PositionOf(*CellShowing(3)).x, mList->startSpaceX + 105);
    EXPECT_FLOAT_EQ(PositionOf(*CellShowing(4)).y, -160);
    EXPECT_EQ(CellShowing(2), nullptr);
    EXPECT_EQ(CellShowing(19), nullptr);
    ScrollTo(0);
    ExpectVisibleEntriesShown();
}

TEST_F(ReuseScrollRectCtrlTest, FewerEntriesThanTheViewportHoldsMakeOneCellEachAndNeverRebind) {
    Build({660, 1000}, true);
    mSource.count = 5;
    mList->InitComponent(&mSource);
    EXPECT_EQ(mList->uiItems.size(), 5u);
    EXPECT_EQ(mSource.updates, 5);
    // Two lines are 220 high in a viewport of 1000, so there is nothing to scroll and the five
    // initial bindings must remain the only ones.
    ScrollTo(300);
    Step(3);
    EXPECT_EQ(mSource.updates, 5);
    ExpectVisibleEntriesShown();
}

TEST_F(ReuseScrollRectCtrlTest, RefreshHidesRemovedEntriesAndAddsCellsOnlyWhenTheViewportWantsThem) {
    Build({660, 300}, true);
    mSource.count = 20;
    mList->InitComponent(&mSource);
    mSource.count = 10;
    mList->RefreshScroll(-1);
    EXPECT_EQ(mList->uiItems.size(), 15u);
    // Cells are kept for reuse when entries go away: those bound to entries 10 to 14 are only
    // deactivated, and the larger count below brings them back without creating any.
    for (const ItemStruct& item : mList->itemStructs)
        EXPECT_EQ(item.transform->GetGameObject()->IsActiveSelf(), item.dataIndex < 10) << item.dataIndex;
    mSource.count = 40;
    mList->RefreshScroll(-1);
    EXPECT_EQ(mList->uiItems.size(), 15u);
    ExpectVisibleEntriesShown();
}

TEST_F(ReuseScrollRectCtrlTest, MoreEntriesAddCellsUpToWhatTheViewportWants) {
    Build({660, 300}, true);
    mSource.count = 4;
    mList->InitComponent(&mSource);
    EXPECT_EQ(mList->uiItems.size(), 4u);
    mSource.count = 30;
    mList->RefreshScroll(-1);
    // The viewport wants ceil(300 / 110) + 2 = 5 lines of 3, so 11 cells join the 4 existing ones
    // although there are 30 entries.
    EXPECT_EQ(mList->uiItems.size(), 15u);
    ExpectVisibleEntriesShown();
}

TEST_F(ReuseScrollRectCtrlTest, RefreshFromAnIndexRebindsOnlyTheCellsFromThere) {
    Build({660, 300}, true);
    mSource.count = 20;
    mList->InitComponent(&mSource);
    const int before = mSource.updates;
    // The cells hold entries 0 to 14 at this point, so three of them lie at or after 12. The other
    // tests pass -1 to refresh the whole list.
    mList->RefreshScroll(12);
    EXPECT_EQ(mSource.updates - before, 3);  // entries 12, 13 and 14
}

TEST_F(ReuseScrollRectCtrlTest, EntriesRemovedWhileScrolledLeaveTheVisibleRowsBound) {
    Build({660, 1000}, true);
    mSource.count = 10000;
    mList->InitComponent(&mSource);
    ScrollTo(200000);
    // The content shrinks from 366740 to 34 * 110 = 3740 while scrolled to 200000. The view has to
    // pull the position back and the list has to follow it, which is why two steps run before the
    // check.
    mSource.count = 100;
    mList->RefreshScroll(-1);
    Step(2);
    ExpectVisibleEntriesShown();
    ASSERT_NE(CellShowing(99), nullptr);
    ScrollTo(0);
    ExpectVisibleEntriesShown();
}

TEST_F(ReuseScrollRectCtrlTest, NegativeColumnGapOverlapsCellsAndKeepsTheGridCentred) {
    Build({660, 1000}, true);
    mSource.gap = {-15, 10};
    mSource.count = 30;
    mList->InitComponent(&mSource);
    const float x0 = PositionOf(*CellShowing(0)).x, x1 = PositionOf(*CellShowing(1)).x;
    // (gap + viewport - 3 * 185) / 2 to the left of the first column's pitch.
    EXPECT_FLOAT_EQ(mList->startSpaceX, 45);
    EXPECT_FLOAT_EQ(x0, 45 + 92.5f);
    EXPECT_FLOAT_EQ(x1 - x0, 185);  // 200 wide: neighbours overlap by 15
}

TEST_F(ReuseScrollRectCtrlTest, HorizontalRowRecyclesAndIgnoresScrollToView) {
    Build({1000, 200}, false);
    mSource.count = 500;
    mList->InitComponent(&mSource);
    EXPECT_EQ(mList->uiItems.size(), 7u);  // ceil(1000 / 210) + 2
    for (float offset : {100.0f, 5000.0f, 104000.0f, 2500.0f, 0.0f}) {
        ScrollTo(offset);
        ExpectVisibleEntriesShown();
    }
    const Vector2 before = mScroll->content->GetAnchoredPosition();
    // ScrollToView acts on vertical lists only; a horizontal one keeps its position even after
    // further frames.
    mList->ScrollToView(50);
    Step(2);
    EXPECT_EQ(mScroll->content->GetAnchoredPosition(), before);
}

TEST_F(ReuseScrollRectCtrlTest, ScrollToViewMovesTheContentInTheNextFrame) {
    Build({660, 1000}, true);
    mSource.count = 300;
    mList->InitComponent(&mSource);
    const float height = Content().h;
    // The argument is measured from the bottom of the content: 300 entries make 100 lines, 11000
    // high, so passing 6000 puts the content at 11000 - 6000 = 5000. The move waits for the next
    // frame, so the position is still 0 straight after the call.
    mList->ScrollToView(height - 5000);
    EXPECT_FLOAT_EQ(mScroll->content->GetAnchoredPosition().y, 0);
    Step();
    EXPECT_FLOAT_EQ(mScroll->content->GetAnchoredPosition().y, 5000);
    // The first step moved the content; another lets the list rebind its cells to the new position
    // before they are compared.
    Step();
    ExpectVisibleEntriesShown();
}

TEST_F(ReuseScrollRectCtrlTest, ScrollViewOnBothAxesOrNeitherStaysUnbuilt) {
    for (bool both : {true, false}) {
        Build({660, 1000}, true);
        mScroll->horizontal = both;
        mScroll->vertical = both;
        mSource.count = 10;
        mSource.cells.clear();
        mList->InitComponent(&mSource);
        EXPECT_TRUE(mList->uiItems.empty());
        // Refreshing a list that was never built must do nothing. It also logs nothing, since the
        // two messages counted below match the two InitComponent calls.
        mList->RefreshScroll(-1);
        EXPECT_TRUE(mList->uiItems.empty());
    }
    EXPECT_EQ(LogCount("该组件暂时只支持上下或者左右滑动"), 2);
}

struct DegenerateCase {
    const char* name;
    int count;
    int perLine;
    Vector2 size;
    Vector2 gap;
};

class ReuseScrollRectDegenerateTest : public ReuseScrollRectCtrlTest,
                                      public testing::WithParamInterface<DegenerateCase> {};

// No data, no cells per line, or a pitch of 0: nothing to reach for and nothing to divide by.
TEST_P(ReuseScrollRectDegenerateTest, BuildsScrollsAndRefreshesWithoutFailing) {
    const DegenerateCase& c = GetParam();
    Build({660, 1000}, true);
    mSource.count = c.count;
    mSource.perLine = c.perLine;
    mSource.size = c.size;
    mSource.gap = c.gap;
    mList->InitComponent(&mSource);
    ScrollTo(100);
    mList->RefreshScroll(-1);
    mList->ScrollToView(10);
    Step(2);
    // What counts is that no visible cell points past the data or shows a stale text; how many
    // cells exist is left open for these inputs.
    for (const ItemStruct& item : mList->itemStructs)
        if (item.transform->GetGameObject()->IsActiveSelf()) {
            EXPECT_LT(item.dataIndex, c.count);
            EXPECT_EQ(TextOf(item), std::to_string(item.dataIndex));
        }
}

// The line pitch is height plus vertical gap: 0 + 0 = 0 in the third case and 10 - 20 = -10 in the
// fourth. The lambda turns each name into the test's suffix, so names must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, ReuseScrollRectDegenerateTest,
                         testing::Values(DegenerateCase{"NoData", 0, 3, {200, 100}, {10, 10}},
                                         DegenerateCase{"NoCellsPerLine", 50, 0, {200, 100}, {10, 10}},
                                         DegenerateCase{"ZeroLinePitch", 50, 3, {200, 0}, {10, 0}},
                                         DegenerateCase{"NegativePitch", 50, 3, {200, 10}, {10, -20}}),
                         [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

}  // namespace
