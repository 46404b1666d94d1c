#pragma once
#include <vector>
#include "engine/core/Component.h"

#include "engine/core/DrawList.h"
#include "engine/ui/EnumRange.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object; the layout pass calls Arrange after computing the
// object's own rectangle and before its children's. Children are anchored at the top-left corner.
class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAlign childAlignment = TextAlign::UpperLeft;

    void Arrange();

  protected:
    struct Cell {
        RectTransform* rect;
        Vector2 size;
    };
    // Positions of the children's top-left corners, from the content's top-left corner (x right,
    // y down), and the content's size; every child keeps its own size unless a group sets it.
    virtual Vector2 Place(std::vector<Cell>& cells, std::vector<Vector2>& topLefts, Vector2 inner) = 0;
};

// Children in a row (left to right) or a column (top to bottom).
class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

  protected:
    explicit LinearLayoutGroup(bool horizontal) : mHorizontal(horizontal) {}
    Vector2 Place(std::vector<Cell>& cells, std::vector<Vector2>& topLefts, Vector2 inner) override;

  private:
    bool mHorizontal;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of one size in rows from the top-left, as many per row as fit (or a fixed count).
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

  protected:
    Vector2 Place(std::vector<Cell>& cells, std::vector<Vector2>& topLefts, Vector2 inner) override;

  private:
    int Columns(size_t count, float innerWidth) const;
};

template <>
struct EnumRange<GridLayoutGroup::Constraint>
    : EnumBounds<GridLayoutGroup::Constraint::Flexible, GridLayoutGroup::Constraint::FixedRowCount> {};

}  // namespace engine
