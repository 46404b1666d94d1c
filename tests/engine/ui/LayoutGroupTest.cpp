/*
 * Lays out children in a row, a column and a grid and compares their canvas bounds with worked
 * positions. Each test fills a 400 x 400 panel, sets the group's fields and calls Step to run the
 * layout before it reads any bounds; a field changed later is followed by another Step.
 */
#include "engine/ui/LayoutGroup.h"

#include "UiTestBase.h"

using namespace engine;

namespace {

class LayoutGroupTest : public UiTestBase {
  protected:
    GameObject* Panel(Vector2 size) { return Place(mCanvas, "Panel", {0, 0}, size); }
    RectF Bounds(GameObject* o) { return RectTransform::Of(o)->GetCanvasBounds(); }
    // The panel spans x 340..740 and y 760..1160 (400 x 400 at the centre).
};

TEST_F(LayoutGroupTest, AHorizontalGroupLinesChildrenUpWithPaddingAndSpacing) {
    GameObject* panel = Panel({400, 400});
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    // Padding runs left, right, top, bottom, so A starts at 340 + 10 and 760 + 20. B starts at 350
    // + 100 + 5 = 455, because the inactive child takes neither width nor spacing.
    row->padding = {10, 0, 20, 0};
    row->spacing = 5;
    GameObject* a = Place(panel, "A", {0, 0}, {100, 50});
    GameObject* hidden = Place(panel, "Hidden", {0, 0}, {100, 50});
    hidden->SetActive(false);
    GameObject* b = Place(panel, "B", {0, 0}, {60, 80});
    Step();
    ExpectRect(Bounds(a), {350, 780, 100, 50});
    ExpectRect(Bounds(b), {455, 780, 60, 80});

    row->childAlignment = TextAlign::MiddleCenter;
    Step();
    // content 165 x 80, centred in 390 x 380; A is centred on the row's height
    ExpectRect(Bounds(a), {350 + 112.5f, 780 + 150 + 15, 100, 50});
}

TEST_F(LayoutGroupTest, AVerticalGroupCanShareItsHeight) {
    GameObject* panel = Panel({400, 400});
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    // Spacing comes off first: 400 - 10 leaves 390, so each child is 195 high and B starts at 760
    // + 195 + 10 = 965.
    column->childControlHeight = column->childForceExpandHeight = column->childControlWidth = true;
    GameObject* a = Place(panel, "A", {0, 0}, {10, 10});
    GameObject* b = Place(panel, "B", {0, 0}, {10, 10});
    Step();
    ExpectRect(Bounds(a), {340, 760, 400, 195});
    ExpectRect(Bounds(b), {340, 965, 400, 195});
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    RectF fourth;  // the fourth cell's bounds
};

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheTopLeft) {
    // Three cells need 320 of the 400 units and four would need 430, so the flexible grid puts
    // Cell3 first in the second row, at y 760 + 110 = 870. With one row it stands at 340 + 3 x 110
    // = 670 and reaches past the panel's right edge at 740.
    const GridCase cases[] = {
        {"as many as fit", GridLayoutGroup::Constraint::Flexible, 0, {340, 870, 100, 100}},
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, {450, 870, 100, 100}},
        {"one row", GridLayoutGroup::Constraint::FixedRowCount, 1, {670, 760, 100, 100}},
    };
    GameObject* panel = Panel({400, 400});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    for (int i = 0; i < 4; ++i) Place(panel, "Cell" + std::to_string(i), {0, 0}, {5, 5});
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        Step();
        ExpectRect(Bounds(panel->Find("Cell3")), c.fourth);
    }
}

}  // namespace
