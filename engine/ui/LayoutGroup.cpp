/*
 * Lays out an object's active children in a row, a column or a grid. Arrange collects them with
 * their current sizes and passes them to Place, which may change the sizes and returns the corners
 * and the extent of the content. Arrange then aligns that block inside the padding and writes the
 * result to the children. Place must add one corner per cell in cell order, because Arrange pairs
 * them by index.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Horizontal and vertical alignment fractions: 0 left/upper, 0.5 centre, 1 right/lower.
Vector2 AlignmentFractions(TextAlign align) {
    // The value is read as a cell of a table three wide, row by row: 5 is column 2 of row 1,
    // giving 1 and 0.5.
    const int i = static_cast<int>(align);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

void LayoutGroup::Arrange() {
    RectTransform* own = RectTransform::Of(GetGameObject());
    if (!own) return;
    std::vector<Cell> cells;
    for (GameObject* child : GetGameObject()->GetChildren()) {
        if (!child->IsActiveSelf()) continue;
        if (RectTransform* rt = RectTransform::Of(child)) cells.push_back({rt, rt->sizeDelta});
    }
    const RectF& r = own->GetRect();
    const Vector2 inner{r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
    std::vector<Vector2> topLefts;
    const Vector2 content = Place(cells, topLefts, inner);
    const Vector2 align = AlignmentFractions(childAlignment);
    // Content larger than the inner area gives a negative share: 400 in 300, centred, starts 50
    // before the padding edge.
    const Vector2 offset{padding.left + (inner.x - content.x) * align.x,
                         padding.top + (inner.y - content.y) * align.y};
    for (size_t i = 0; i < cells.size(); ++i) {
        RectTransform* rt = cells[i].rect;
        const Vector2 size = cells[i].size;
        rt->SetAnchors({0, 1}, {0, 1});
        rt->sizeDelta = size;
        // Converts a top-left corner with y down into a pivot position with y up: a 100 x 40 child
        // with a central pivot and its corner at (10, 20) goes to (60, -40).
        rt->SetAnchoredPosition({offset.x + topLefts[i].x + size.x * rt->pivot.x,
                                 -(offset.y + topLefts[i].y) - size.y * (1 - rt->pivot.y)});
    }
}

Vector2 LinearLayoutGroup::Place(std::vector<Cell>& cells, std::vector<Vector2>& topLefts, Vector2 inner) {
    const int along = mHorizontal ? 0 : 1;
    auto axis = [](Vector2& v, int a) -> float& { return a == 0 ? v.x : v.y; };
    const float innerAlong = mHorizontal ? inner.x : inner.y;
    const float innerAcross = mHorizontal ? inner.y : inner.x;
    const bool controlAlong = mHorizontal ? childControlWidth : childControlHeight;
    const bool expandAlong = mHorizontal ? childForceExpandWidth : childForceExpandHeight;
    const bool controlAcross = mHorizontal ? childControlHeight : childControlWidth;
    const float n = static_cast<float>(cells.size());
    float across = 0;
    for (Cell& cell : cells) {
        // Sizes are shared out only when both flags are set: three cells in 320 with spacing 10
        // get (320 - 20) / 3 = 100 each.
        if (controlAlong && expandAlong) axis(cell.size, along) = (innerAlong - spacing * (n - 1)) / n;
        if (controlAcross) axis(cell.size, 1 - along) = innerAcross;
        across = std::max(across, axis(cell.size, 1 - along));
    }
    const Vector2 align = AlignmentFractions(childAlignment);
    const float acrossAlign = mHorizontal ? align.y : align.x;
    float cursor = 0;
    for (Cell& cell : cells) {
        Vector2 tl;
        axis(tl, along) = cursor;
        // Aligns each child within the largest one; Arrange later aligns the whole block by the
        // same fraction.
        axis(tl, 1 - along) = (across - axis(cell.size, 1 - along)) * acrossAlign;
        topLefts.push_back(tl);
        cursor += axis(cell.size, along) + spacing;
    }
    // The loop also adds a gap after the last cell, which is taken off here.
    const float length = cells.empty() ? 0 : cursor - spacing;
    return mHorizontal ? Vector2{length, across} : Vector2{across, length};
}

int GridLayoutGroup::Columns(size_t count, float innerWidth) const {
    const int fixed = std::max(constraintCount, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            // Rounds up so that the rows suffice: 7 children in 3 rows need 3 columns.
            return std::max(1, static_cast<int>((count + fixed - 1) / fixed));
        case Constraint::Flexible:
            break;
    }
    const float pitch = cellSize.x + spacing.x;
    // The last column needs no gap, so one spacing is added to the width: 320 with cells of 100
    // and spacing 10 fits 330 / 110 = 3. The result is at least 1, since Place divides by it.
    return pitch > 0 ? std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / pitch))) : 1;
}

Vector2 GridLayoutGroup::Place(std::vector<Cell>& cells, std::vector<Vector2>& topLefts, Vector2 inner) {
    if (cells.empty()) return {};
    const int columns = Columns(cells.size(), inner.x);
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        cells[static_cast<size_t>(i)].size = cellSize;
        topLefts.push_back({static_cast<float>(i % columns) * (cellSize.x + spacing.x),
                            static_cast<float>(i / columns) * (cellSize.y + spacing.y)});
    }
    // A single short row counts just the columns it uses, so it is aligned by its real width.
    const int used = std::min(columns, count), rows = (count + columns - 1) / columns;
    return {used * cellSize.x + (used - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

}  // namespace engine
