/*
 * Shows one line layout and fills its slots with level points. Init stores the paragraph's
 * starting level id before InstantiatePoints looks the levels up by it, and mIsInstantiate keeps a
 * second call from making the points twice.
 */
#include "screens/campaign/LineCtr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "screens/campaign/Point.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& LineCtr::Fields() {
    using engine::Field;
    static const engine::FieldTable table{Field("mPointPrefab", &LineCtr::mPointPrefab),
                                          Field("mPointParents", &LineCtr::mPointParents)};
    return table;
}

void LineCtr::Init(int lindIndex, int chapterID, bool instantisPoint) {
    // Index -1 leaves the layout as it is, neither shown nor filled.
    if (lindIndex == -1) return;
    mChapterID = chapterID;
    GetGameObject()->SetActive(true);
    if (instantisPoint) InstantiatePoints();
}

std::vector<const Static_Chapter_t*> LineCtr::GetCurAllPoint(int starChapterID) {
    std::vector<const Static_Chapter_t*> levels;
    for (const auto& [id, row] : StaticDataInterface::Chapter.GetAllDatas()) {
        if (row.ChapterType == static_cast<int>(BattleType::Occupy) || row.LevelId < starChapterID) continue;
        // The first kept row fixes the paragraph, and the walk ends at the next kept row of
        // another one, so a paragraph's rows must stand together in the table.
        if (!levels.empty() && row.Chapter != levels.front()->Chapter) break;
        levels.push_back(&row);
    }
    return levels;
}

void LineCtr::InstantiatePoints() {
    if (mIsInstantiate) return;
    const std::vector<const Static_Chapter_t*> levels = GetCurAllPoint(mChapterID);
    for (size_t slot = 0; slot < mPointParents.size(); ++slot) {
        engine::GameObject* parent = mPointParents[slot].Get();
        const auto level = std::find_if(levels.begin(), levels.end(), [slot](const Static_Chapter_t* l) {
            // LevelPosition counts from 1: position 2 lands in slot 1.
            return l->LevelPosition - 1 == static_cast<int>(slot);
        });
        if (!parent || level == levels.end()) continue;
        engine::GameObject* point = engine::Template::Instantiate(mPointPrefab, parent).root;
        if (Point* p = point ? point->GetComponent<Point>() : nullptr) p->Init(**level);
    }
    // Set even when slots were skipped, so a later call does not try them again.
    mIsInstantiate = true;
}
