#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// The data source of a recycling scroll list: the screen that owns the list makes its cells and binds
// data entries to them.
class IReuseScrollRect {
  public:
    virtual ~IReuseScrollRect() = default;

    // Cell width and height.
    virtual engine::Vector2 GetItemSize() = 0;
    // Column gap (x) and line gap (y); negative values make cells overlap.
    virtual engine::Vector2 GetItemGap() = 0;
    virtual int GetAllDataCount() = 0;
    // `count` new cells, made from the cell template under the list's content panel.
    virtual std::vector<engine::GameObject*> CreateUIItems(int count) = 0;
    // Binds the cell with that item index to that data entry.
    virtual void UpdateItem(int itemIndex, int dataIndex) = 0;
    // Cells per line (at least 1); a horizontal list uses it only for each cell's column number.
    virtual int GetEachLineCount() = 0;
    // Extra space below the last line of a vertical list.
    virtual int GetBottom() = 0;
};
