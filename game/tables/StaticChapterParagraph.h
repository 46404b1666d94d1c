/*
 * Holds the chapter paragraph rows, keyed by Chapter, with Page as the column that groups chapters
 * for the page query. The getters hand out pointers and references into the table itself, so these
 * are usable only while the table keeps its rows.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_ChapterParagraph_t {
    int32_t Chapter = 0;
    std::string Name;
    int32_t Page = 0;
    int32_t Line = 0;
    int32_t LevelMapIcon = 0;
    int32_t SeatPoint = 0;
    int32_t MapIcon = 0;
    std::string RewardDescription;

    TABLE_COLUMNS(Chapter, Name, Page, Line, LevelMapIcon, SeatPoint, MapIcon, RewardDescription)
};

class StaticChapterParagraph
    : public StaticTable<Static_ChapterParagraph_t, &Static_ChapterParagraph_t::Chapter> {
  public:
    StaticChapterParagraph() : StaticTable("ChapterParagraph") {}
    const Static_ChapterParagraph_t* GetChapter(int chapterID) const { return Find(chapterID); }
    const Container& GetAllChapter() const { return mDatas; }
    // Last means last in stored order, not the largest Chapter number; an empty table gives null.
    const Static_ChapterParagraph_t* GetLastChapterParagraph() const {
        return mDatas.empty() ? nullptr : &mDatas.back().second;
    }
    // Every chapter on the same map page as chapterParagraphID (itself included), in file order.
    engine::OrderedMap<int32_t, const Static_ChapterParagraph_t*> GetAllChapterInCommonPage(
        int chapterParagraphID) const;
};
