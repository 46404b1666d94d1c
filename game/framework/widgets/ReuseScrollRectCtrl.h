#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/CustomBehaviour.h"
#include "framework/widgets/IReuseScrollRect.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

// One cell of a recycling list and what it shows now.
struct ItemStruct {
    int itemIndex = 0;  // place in uiItems, fixed for the cell's life
    int dataIndex = 0;  // the data entry shown
    int rankIndex = 0;  // column within its line, from 0
    engine::Handle<engine::RectTransform> transform;
};

// A scroll list of any length shown with a few cells: cells that scroll out on one side move to the
// other side and show the next entries, so the number of cells depends only on the viewport. Either
// a vertical grid with a fixed number of cells per line, or a horizontal single row. Sits on the
// object that carries the scroll view; the content panel's origin is its top-left corner.
class ReuseScrollRectCtrl : public CustomBehaviour {
  public:
    // Binds the list to the scroll view on this object and to the data source, and builds it.
    void InitComponent(IReuseScrollRect* source);
    // Re-reads sizes and counts, creates missing cells and re-binds every cell whose data index is
    // at least dataIndex (-1: every cell).
    void RefreshScroll(int dataIndex);
    // Vertical lists: brings position py of the content into view, in the next frame.
    void ScrollToView(float py);

    void OnDestroy() override;

    // Receives each cell's object when the cells are cleared; without it the cells are destroyed.
    std::function<void(engine::GameObject*)> OnDestroyAction;

    engine::Vector2 itemSize;
    engine::Vector2 itemGap;
    float heightAndGap = 0;
    float widthAndGap = 0;
    int allDataCount = 0;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> content;
    std::vector<engine::Handle<engine::RectTransform>> uiItems;
    std::vector<ItemStruct> itemStructs;
    int headItem = -1;  // index into itemStructs of the cell showing the lowest data index; -1: none
    int tailItem = -1;  // ... the highest
    float scrollDragPos = 1;
    int lineCount = 0;
    float startSpaceX = 0;
    int needCreateItemCount = 0;
    int bottom = 0;

  private:
    IReuseScrollRect* Source() const;
    bool IsVertical() const;
    void Layout();
    void ClearItems();
    void AddItems(int count);
    // Shows consecutive entries from the one that fits the current scroll position, cell 0 first.
    void PlaceFromScrollPosition();
    void PlaceAll(int firstDataIndex);
    // Gives the cell a data entry, puts it at that entry's place and shows it.
    void Bind(ItemStruct& item, int dataIndex);
    // Activates and re-binds the cell, or hides it when its entry is beyond the data.
    void Show(ItemStruct& item);
    void OnScrollValueChanged(engine::Vector2 position);
    void RecycleVertical(float y);
    void RecycleHorizontal(float x);
    bool RingIsFull() const;
    float ColumnX(int rank) const;
    // Where the cell showing that entry sits: its column and line, or its place in the row.
    engine::Vector2 PositionOf(int dataIndex) const;
    float Pitch() const { return IsVertical() ? heightAndGap : widthAndGap; }
    engine::Vector2 ViewSize() const;
    float ContentLength() const;
    int Next(int index) const;
    int Previous(int index) const;
    engine::Routine ScrollToViewRoutine(float py);

    IReuseScrollRect* mSource = nullptr;
    engine::Handle<engine::Component> mSourceComponent;  // set when the source is a component
    bool mSourceIsComponent = false;
    int mEachLineCount = 1;
    int mListener = 0;
};
