/*
 * Shows a land in one of a row's two cells, chosen by whether its index is even, and hides the
 * other.
 */
#include "screens/campaign/OccupyMultItem.h"

#include "engine/core/GameObject.h"
#include "framework/SetShown.h"
#include "screens/campaign/OccupyItem.h"
#include "screens/kit/ScreenLook.h"

const engine::FieldTable& OccupyMultItem::Fields() {
    using engine::Field;
    static const engine::FieldTable table{Field("mDownOccupyItem", &OccupyMultItem::mDownOccupyItem),
                                          Field("mUpOccupyItem", &OccupyMultItem::mUpOccupyItem)};
    return table;
}

void OccupyMultItem::Init(int chapterLevel, int dataIndex) {
    const bool empty = chapterLevel == -1 || dataIndex < 0;
    const bool up = !empty && dataIndex % 2 == 0;
    // Visibility is set before the cell's Init, because Init may hide the cell again for an
    // unknown land; the reverse order would undo that.
    SetShown(mUpOccupyItem, up);
    SetShown(mDownOccupyItem, !empty && !up);
    if (empty) return;
    if (OccupyItem* cell = (up ? mUpOccupyItem : mDownOccupyItem).Get()) cell->Init(chapterLevel);
}
