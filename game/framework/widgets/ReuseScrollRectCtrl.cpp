/*
 * Shows a long list with few cells by rebinding those that scroll out of view. InitComponent hooks
 * the scroll view, measures the list, creates the cells and binds them from entry 0; scroll events
 * then move cells from one end to the other. The cells form a ring: headItem and tailItem are the
 * slots with the first and last shown entry, and neighbouring slots hold neighbouring entries.
 * RefreshScroll measures again after a data change and either rebinds the whole ring or updates
 * the affected cells. Layout must run before cells are placed, since positions depend on its sizes
 * and counts.
 */
#include "framework/widgets/ReuseScrollRectCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Log.h"

using engine::Vector2;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// ceil(length / pitch) + 2 cells or lines, never more than `limit`; none for a pitch that is not
// positive (nothing can be laid out then).
int CountFor(float length, float pitch, int limit) {
    if (!(pitch > 0)) return 0;
    // A view of 500 with a pitch of 120 gives ceil(4.17) + 2 = 7. The clamp works on doubles, so a
    // huge quotient is limited before it becomes an int.
    const double wanted = std::ceil(static_cast<double>(length) / pitch) + 2;
    return static_cast<int>(std::clamp(wanted, 0.0, static_cast<double>(limit)));
}

}  // namespace

IReuseScrollRect* ReuseScrollRectCtrl::Source() const {
    // A source that is a component is watched through a handle and reads as null once destroyed.
    // Any other source is a plain pointer and must outlive its use here.
    if (mSourceIsComponent && !mSourceComponent) return nullptr;
    return mSource;
}

bool ReuseScrollRectCtrl::IsVertical() const {
    return scrollRect && scrollRect->vertical;
}

void ReuseScrollRectCtrl::InitComponent(IReuseScrollRect* source) {
    auto* view = GetGameObject()->GetComponent<engine::ScrollRect>();
    // Equal flags mean both directions or none; exactly one must be on.
    if (!view || view->horizontal == view->vertical || !view->content) {
        Log::Warning("该组件暂时只支持上下或者左右滑动");
        return;
    }
    // Without this a repeated call would leave two listeners handling each scroll event.
    if (scrollRect && mListener) scrollRect->onValueChanged.RemoveListener(mListener);
    scrollRect = view;
    content = view->content;
    mListener =
        view->onValueChanged.AddListener([this](Vector2 position) { OnScrollValueChanged(position); });
    mSource = source;
    auto* component = dynamic_cast<engine::Component*>(source);
    mSourceIsComponent = component != nullptr;
    mSourceComponent = component;
    // Scroll positions start at 1 (top) in a vertical list and at 0 (left) in a horizontal one.
    scrollDragPos = IsVertical() ? 1.0f : 0.0f;
    Layout();
    ClearItems();
    AddItems(needCreateItemCount);
    PlaceAll(0);
}

void ReuseScrollRectCtrl::Layout() {
    IReuseScrollRect* source = Source();
    if (!source || !content) {
        needCreateItemCount = 0;
        return;
    }
    // The view's size is read below, so its rect has to be up to date first.
    if (engine::RectTransform* own = engine::RectTransform::Of(GetGameObject())) own->ForceUpdate();
    itemSize = source->GetItemSize();
    itemGap = source->GetItemGap();
    allDataCount = std::max(0, source->GetAllDataCount());
    bottom = source->GetBottom();
    mEachLineCount = std::max(1, source->GetEachLineCount());
    const int n = mEachLineCount;
    const Vector2 view = ViewSize();
    widthAndGap = itemSize.x + itemGap.x;
    int wanted = 0;
    if (IsVertical()) {
        heightAndGap = itemSize.y + itemGap.y;
        // Rounds up: 10 entries at 3 per line need 3 + 1 = 4 lines.
        const int lines = allDataCount / n + (allDataCount % n != 0 ? 1 : 0);
        content->sizeDelta.y = static_cast<float>(lines) * heightAndGap + static_cast<float>(bottom);
        lineCount = CountFor(view.y, heightAndGap, lines + 2);
        wanted = lineCount * n;
        // One gap is added back because the last cell of a line has none after it: a view of 320
        // with two cells of 100 and a gap of 10 leaves (10 + 320 - 220) / 2 = 55.
        startSpaceX = (itemGap.x + view.x - widthAndGap * static_cast<float>(n)) * 0.5f;
    } else {
        content->sizeDelta.x = widthAndGap * static_cast<float>(allDataCount);
        wanted = CountFor(view.x, widthAndGap, allDataCount);
    }
    if (!(Pitch() > 0) && allDataCount > 0) Log::Warning("滚动列表的格子尺寸加间距必须大于0");
    // More cells than entries are not requested.
    needCreateItemCount = std::clamp(wanted, 0, allDataCount);
    content->ForceUpdate();
}

void ReuseScrollRectCtrl::ClearItems() {
    for (auto& cell : uiItems) {
        if (!cell) continue;
        // When set, the action takes over disposal of the cell, and the cell is not destroyed
        // here.
        if (OnDestroyAction)
            OnDestroyAction(cell->GetGameObject());
        else
            engine::World::Instance().Destroy(cell->GetGameObject());
    }
    uiItems.clear();
    itemStructs.clear();
    // -1 marks an empty ring; scroll handling stops on it before it indexes a slot.
    headItem = tailItem = -1;
}

void ReuseScrollRectCtrl::AddItems(int count) {
    IReuseScrollRect* source = Source();
    // A negative count, as RefreshScroll passes when fewer cells are needed, removes nothing.
    if (count <= 0 || !source) return;
    for (engine::GameObject* cell : source->CreateUIItems(count)) {
        engine::RectTransform* rect = cell ? engine::RectTransform::Of(cell) : nullptr;
        // Skipped cells make the ring shorter than asked, so later code counts itemStructs and not
        // needCreateItemCount.
        if (!rect) continue;
        const int index = static_cast<int>(itemStructs.size());
        uiItems.emplace_back(rect);
        itemStructs.push_back({index, index, 0, engine::Handle<engine::RectTransform>(rect)});
    }
}

// Restarts the ring at slot 0, whatever its rotation was.
void ReuseScrollRectCtrl::PlaceAll(int firstDataIndex) {
    const int cells = static_cast<int>(itemStructs.size());
    for (int i = 0; i < cells; ++i) Bind(itemStructs[static_cast<size_t>(i)], firstDataIndex + i);
    if (cells == 0) {
        headItem = tailItem = -1;
        return;
    }
    headItem = 0;
    // The tail is the last slot with a real entry: 10 entries from entry 6 on 5 cells fill 4
    // slots, so the tail is 3.
    tailItem = std::clamp(allDataCount - firstDataIndex, 1, cells) - 1;
}

void ReuseScrollRectCtrl::PlaceFromScrollPosition() {
    if (itemStructs.empty() || !scrollRect) return;
    const Vector2 normalized = scrollRect->GetNormalizedPosition();
    const Vector2 view = ViewSize();
    const int cells = static_cast<int>(itemStructs.size());
    const bool vertical = IsVertical();
    scrollDragPos = vertical ? normalized.y : normalized.x;
    const float hidden = ContentLength() - (vertical ? view.y : view.x);
    // Vertical positions run from 1 at the top to 0 at the bottom, so they are flipped to get the
    // hidden length above the view.
    const float offset = std::max(0.0f, hidden * Clamp01(vertical ? 1 - normalized.y : normalized.x));
    const float pitch = Pitch();
    const float steps =
        pitch > 0 ? std::min(std::floor(offset / pitch), static_cast<float>(allDataCount)) : 0;
    // An offset of 250 with a pitch of 100 skips 2 whole lines; with 3 cells per line the first
    // entry is 6.
    const int first = static_cast<int>(steps) * (vertical ? mEachLineCount : 1);
    // Near the end the start is pulled back so that the cells still cover real entries where there
    // are enough.
    PlaceAll(std::clamp(first, 0, std::max(0, allDataCount - cells)));
}

void ReuseScrollRectCtrl::Bind(ItemStruct& item, int dataIndex) {
    item.dataIndex = dataIndex;
    item.rankIndex = dataIndex % mEachLineCount;
    if (engine::RectTransform* rect = item.transform.Get()) {
        // Anchoring to the content's top left corner matches PositionOf, where y falls from line
        // to line.
        rect->SetAnchors({0, 1}, {0, 1});
        const Vector2 position = PositionOf(dataIndex);
        rect->GetGameObject()->GetTransform().localPosition = {position.x, position.y, 0};
    }
    Show(item);
}

void ReuseScrollRectCtrl::Show(ItemStruct& item) {
    // Cells past the end of the data are hidden, and the source is not asked for an entry it
    // lacks.
    const bool inData = item.dataIndex < allDataCount;
    if (engine::RectTransform* rect = item.transform.Get()) rect->GetGameObject()->SetActive(inData);
    if (!inData) return;
    if (IReuseScrollRect* source = Source()) source->UpdateItem(item.itemIndex, item.dataIndex);
}

bool ReuseScrollRectCtrl::RingIsFull() const {
    if (headItem < 0) return itemStructs.empty();
    // False once the data has shrunk below the last slot: a head at entry 6 with 5 cells needs 11
    // entries.
    return itemStructs[static_cast<size_t>(headItem)].dataIndex + static_cast<int>(itemStructs.size()) <=
           allDataCount;
}

void ReuseScrollRectCtrl::RefreshScroll(int dataIndex) {
    if (!scrollRect || !content) return;
    const size_t before = itemStructs.size();
    Layout();
    // Only the shortfall is created; existing cells stay.
    AddItems(needCreateItemCount - static_cast<int>(before));
    // New cells, or entries gone from under the cells: show the entries at the current position.
    if (itemStructs.size() != before || !RingIsFull()) {
        PlaceFromScrollPosition();
        return;
    }
    for (ItemStruct& item : itemStructs)
        if (item.dataIndex >= dataIndex) Show(item);
}

void ReuseScrollRectCtrl::OnScrollValueChanged(Vector2 position) {
    // Next and Previous divide by the cell count, so an empty ring must not get past this line.
    if (headItem < 0 || tailItem < 0 || !(Pitch() > 0) || !Source()) return;
    if (IsVertical())
        RecycleVertical(position.y);
    else
        RecycleHorizontal(position.x);
}

// Cells leaving the top go to the bottom (and back), a line at a time; one event may move many lines.
void ReuseScrollRectCtrl::RecycleVertical(float y) {
    const float offset = (ContentLength() - ViewSize().y) * Clamp01(1 - y);
    const float previous = scrollDragPos;
    scrollDragPos = y;
    const int last = mEachLineCount - 1;
    auto head = [this]() -> ItemStruct& { return itemStructs[static_cast<size_t>(headItem)]; };
    auto tail = [this]() -> ItemStruct& { return itemStructs[static_cast<size_t>(tailItem)]; };
    if (y < previous) {
        while (tail().dataIndex < allDataCount - 1 &&
               PositionOf(head().dataIndex).y + offset > heightAndGap) {
            // Runs on until the tail sits in the last column or the data ends, so a line is not
            // left half moved.
            do {
                // The new entry depends on the old tail, so the cell is bound before the two ends
                // advance.
                Bind(head(), tail().dataIndex + 1);
                tailItem = headItem;
                headItem = Next(headItem);
            } while (tail().rankIndex != last && tail().dataIndex < allDataCount - 1);
        }
        return;
    }
    // With 7 lines of pitch 110 this is -660; a tail whose centre is below it goes back to the
    // top.
    const float lowest = heightAndGap * static_cast<float>(1 - lineCount);
    while (head().dataIndex > 0 && PositionOf(tail().dataIndex).y + offset < lowest) {
        do {
            Bind(tail(), head().dataIndex - 1);
            headItem = tailItem;
            tailItem = Previous(tailItem);
        } while (head().rankIndex != 0 && head().dataIndex > 0);
    }
}

void ReuseScrollRectCtrl::RecycleHorizontal(float x) {
    const float offset = (ContentLength() - ViewSize().x) * Clamp01(x);
    const float previous = scrollDragPos;
    scrollDragPos = x;
    const int cells = static_cast<int>(itemStructs.size());
    auto head = [this]() -> ItemStruct& { return itemStructs[static_cast<size_t>(headItem)]; };
    auto tail = [this]() -> ItemStruct& { return itemStructs[static_cast<size_t>(tailItem)]; };
    if (x > previous) {
        // The same one-pitch margin as in the vertical case, but cell by cell, since a horizontal
        // list has a single row.
        while (tail().dataIndex < allDataCount - 1 && offset - PositionOf(head().dataIndex).x > widthAndGap) {
            Bind(head(), tail().dataIndex + 1);
            tailItem = headItem;
            headItem = Next(headItem);
        }
        return;
    }
    // With 8 cells of pitch 110 the tail moves to the front once its centre is more than 770 past
    // the view's left edge.
    while (head().dataIndex > 0 &&
           PositionOf(tail().dataIndex).x - offset > widthAndGap * static_cast<float>(cells - 1)) {
        Bind(tail(), head().dataIndex - 1);
        headItem = tailItem;
        tailItem = Previous(tailItem);
    }
}

void ReuseScrollRectCtrl::ScrollToView(float py) {
    if (!IsVertical()) return;
    StartRoutine(ScrollToViewRoutine(py));
}

engine::Routine ReuseScrollRectCtrl::ScrollToViewRoutine(float py) {
    co_await engine::NextFrame{};
    // Checked after the wait, because the list may have been cleared during that frame.
    if (!content || headItem < 0) co_return;
    const float length = ContentLength();
    content->SetAnchoredPosition({0, length - py});
    RecycleVertical(length > 0 ? py / length : 1.0f);
}

float ReuseScrollRectCtrl::ColumnX(int rank) const {
    return startSpaceX + widthAndGap * static_cast<float>(rank) + widthAndGap * 0.5f;
}

Vector2 ReuseScrollRectCtrl::PositionOf(int dataIndex) const {
    if (!IsVertical()) return {widthAndGap * static_cast<float>(dataIndex) + itemSize.x * 0.5f, 0};
    const int line = dataIndex / mEachLineCount;
    return {ColumnX(dataIndex % mEachLineCount),
            -(itemSize.y * 0.5f + heightAndGap * static_cast<float>(line))};
}

Vector2 ReuseScrollRectCtrl::ViewSize() const {
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return {};
    return {rect->GetRect().w, rect->GetRect().h};
}

float ReuseScrollRectCtrl::ContentLength() const {
    if (!content) return 0;
    return IsVertical() ? content->GetRect().h : content->GetRect().w;
}

int ReuseScrollRectCtrl::Next(int index) const {
    return (index + 1) % static_cast<int>(itemStructs.size());
}

int ReuseScrollRectCtrl::Previous(int index) const {
    const int cells = static_cast<int>(itemStructs.size());
    // Adding the count first keeps slot 0 from going negative: with 8 cells it wraps to 7.
    return (index + cells - 1) % cells;
}

void ReuseScrollRectCtrl::OnDestroy() {
    // The listener captures this, so it must be gone before the component is.
    if (scrollRect && mListener) scrollRect->onValueChanged.RemoveListener(mListener);
    mListener = 0;
    ClearItems();
}
