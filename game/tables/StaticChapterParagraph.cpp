/*
 * Finds the given chapter's own row, then scans the whole table for rows with the same Page; an
 * unknown chapter gives an empty map.
 */
#include "tables/StaticChapterParagraph.h"

engine::OrderedMap<int32_t, const Static_ChapterParagraph_t*>
StaticChapterParagraph::GetAllChapterInCommonPage(int chapterParagraphID) const {
    engine::OrderedMap<int32_t, const Static_ChapterParagraph_t*> page;
    const Static_ChapterParagraph_t* own = Find(chapterParagraphID);
    if (!own) return page;
    for (const auto& [chapter, row] : mDatas)
        if (row.Page == own->Page) page.try_emplace(chapter, &row);
    return page;
}
