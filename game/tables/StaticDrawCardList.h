/*
 * Maps a draw count to a hero text. A listed row returns its DrawHero unchanged, even if that is
 * empty, so callers have to test for "-1" and not for an empty text to detect an unlisted count.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_DrawCardList_t {
    int32_t DrawCount = 0;
    std::string DrawHero;

    TABLE_COLUMNS(DrawCount, DrawHero)
};

class StaticDrawCardList : public StaticTable<Static_DrawCardList_t, &Static_DrawCardList_t::DrawCount> {
  public:
    StaticDrawCardList() : StaticTable("DrawCardList") {}
    // The hero forced at that draw; "-1" for none.
    std::string GetDrawCardListMantisID(int count) const {
        const Static_DrawCardList_t* row = Find(count);
        return row ? row->DrawHero : "-1";
    }
};
