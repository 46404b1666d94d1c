/*
 * Holds the rows of the Quality table, keyed by the quality number. GetQuality finds a row by that
 * number, while GetQualityByScore goes the other way, from a score to a key. The key it gives can
 * be passed to GetQuality, except for an empty table, where it is 0 and finds no row.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Quality_t {
    int32_t Quality = 0;
    std::string Name;
    int32_t LastAptitudeMax = 0;
    int32_t LastAptitudeMin = 0;
    int32_t QualityAptitude = 0;
    std::string QualityAppraise;
    int32_t MaxTalentNum = 0;
    std::string EggType;
    std::string EggWeight;
    int32_t BreedCD = 0;
    float BreedVariationProbability = 0;
    int32_t QualityWeight = 0;
    int32_t QualityWeightUp = 0;
    float ADAddQualityWeight = 0;
    float BodyPartsWeight = 0;
    float ADAddBodyPartsWeight = 0;
    std::string FourResultsWeight;
    std::string FourResultsWeightUp;
    int32_t QualityScore = 0;
    // The least score for this quality. GetQualityByScore reads this field and not QualityScore,
    // and it takes the last row that fits, so the thresholds should rise in file order.
    int32_t MantisScore = 0;

    TABLE_COLUMNS(Quality, Name, LastAptitudeMax, LastAptitudeMin, QualityAptitude, QualityAppraise,
                  MaxTalentNum, EggType, EggWeight, BreedCD, BreedVariationProbability, QualityWeight,
                  QualityWeightUp, ADAddQualityWeight, BodyPartsWeight, ADAddBodyPartsWeight,
                  FourResultsWeight, FourResultsWeightUp, QualityScore, MantisScore)
};

class StaticQuality : public StaticTable<Static_Quality_t, &Static_Quality_t::Quality> {
  public:
    StaticQuality() : StaticTable("Quality") {}
    const Static_Quality_t* GetQuality(int quality) const { return Find(quality); }
    // The key of the last row whose MantisScore is at most score; the first key when none is.
    int GetQualityByScore(int score) const;
};
