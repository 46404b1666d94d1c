/*
 * Holds the card draw rows, keyed by Id, and looks them up by that number. Only Id,
 * HeroProbability and AdsNum are numeric here; the other columns, Price among them, stay text that
 * a reader has to parse.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_DrawCard_t {
    int32_t Id = 0;
    float HeroProbability = 0;
    std::string HeroQuality;
    std::string HeroQualityProbability;
    std::string IncrementalPrefaceNum;
    std::string IncrementalProbability;
    std::string Floors;
    std::string Prop;
    std::string PropNum;
    std::string PropWeight;
    std::string MoneyProp;
    std::string Price;
    int32_t AdsNum = 0;

    /* Names the fields in declaration order; keep both in step when a column is added or removed. */
    TABLE_COLUMNS(Id, HeroProbability, HeroQuality, HeroQualityProbability, IncrementalPrefaceNum,
                  IncrementalProbability, Floors, Prop, PropNum, PropWeight, MoneyProp, Price, AdsNum)
};

class StaticDrawCard : public StaticTable<Static_DrawCard_t, &Static_DrawCard_t::Id> {
  public:
    StaticDrawCard() : StaticTable("DrawCard") {}
    const Static_DrawCard_t* GetDrawCardData(int cardID) const { return Find(cardID); }
};
