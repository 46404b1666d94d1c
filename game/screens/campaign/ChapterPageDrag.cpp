/*
 * Forwards the start and end of a drag to the route panel and, in between, shifts the page
 * container by the pointer's movement.
 */
#include "screens/campaign/ChapterPageDrag.h"

#include "engine/core/GameObject.h"
#include "screens/campaign/ChapterMsgDialog.h"

const engine::FieldTable& ChapterPageDrag::Fields() {
    using engine::Field;
    static const engine::FieldTable table{Field("mDialog", &ChapterPageDrag::mDialog),
                                          Field("mContainer", &ChapterPageDrag::mContainer)};
    return table;
}

void ChapterPageDrag::OnBeginDrag(engine::PointerEventData& /*data*/) {
    if (ChapterMsgDialog* dialog = mDialog.Get()) dialog->OnBeginDrag();
}

void ChapterPageDrag::OnDrag(engine::PointerEventData& data) {
    // Just the x part of the event's delta is added, so a slanted swipe leaves the container's
    // height alone.
    if (engine::GameObject* container = mContainer.Get())
        container->GetTransform().localPosition.x += data.delta.x;
}

void ChapterPageDrag::OnEndDrag(engine::PointerEventData& /*data*/) {
    if (ChapterMsgDialog* dialog = mDialog.Get()) dialog->OnEndDrag();
}
