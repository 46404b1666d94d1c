/*
 * Keeps a copy of the given level row and passes its level ID to one of several line layouts,
 * chosen by the paragraph's Line value. RetryInit relies on the index that Init stored.
 */
#include "screens/campaign/RoadCtr.h"

#include "screens/campaign/LineCtr.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& RoadCtr::Fields() {
    static const engine::FieldTable table{engine::Field("mLineCtrs", &RoadCtr::mLineCtrs)};
    return table;
}

void RoadCtr::Init(const Static_Chapter_t* static_Chapter_T, bool isInstantPoint) {
    if (!static_Chapter_T) return;
    mStatic_Chapter_T1 = *static_Chapter_T;
    const Static_ChapterParagraph_t* paragraph =
        StaticDataInterface::ChapterParagraph.GetChapter(static_Chapter_T->Chapter);
    mLineIndex = paragraph ? paragraph->Line : 1;
    if (LineCtr* line = ChosenLine()) line->Init(mLineIndex, static_Chapter_T->LevelId, isInstantPoint);
}

void RoadCtr::RetryInit() {
    if (LineCtr* line = ChosenLine()) line->InstantiatePoints();
}

LineCtr* RoadCtr::ChosenLine() const {
    // Line comes from table data, so an index outside the list yields null and both callers skip
    // their work.
    if (mLineIndex < 0 || static_cast<size_t>(mLineIndex) >= mLineCtrs.size()) return nullptr;
    return mLineCtrs[static_cast<size_t>(mLineIndex)].Get();
}
