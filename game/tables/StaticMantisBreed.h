/*
 * Holds the breeding rules, keyed by Generation, although GetBreed chooses by QualityLevel and
 * FlairInterval and therefore does not use the key. The weight and quality list columns stay text
 * for the reader to parse.
 */
#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisBreed_t {
    int32_t Generation = 0;
    int32_t QualityLevel = 0;
    int32_t FlairInterval = 0;
    std::string FlairIntervalWeight;
    std::string ADAptitudeEggWeight;
    std::string FlairUp;
    float PromoteQualificationsMin = 0;
    float PromoteQualificationsMax = 0;
    int64_t FlairPrice = 0;
    int64_t SwallowPrice = 0;
    std::string Quality;
    std::string QualityWeigh;
    std::string VarietyQuality;

    TABLE_COLUMNS(Generation, QualityLevel, FlairInterval, FlairIntervalWeight, ADAptitudeEggWeight, FlairUp,
                  PromoteQualificationsMin, PromoteQualificationsMax, FlairPrice, SwallowPrice, Quality,
                  QualityWeigh, VarietyQuality)
};

// Getting a row does not prove that a rule matched; a caller that cares has to compare the row's
// two fields with its request. Appending a row to the table also changes what unmatched requests
// receive.
class StaticMantisBreed : public StaticTable<Static_MantisBreed_t, &Static_MantisBreed_t::Generation> {
  public:
    StaticMantisBreed() : StaticTable("MantisBreed") {}
    // The first rule for that quality number and aptitude grade; the last rule when none matches.
    const Static_MantisBreed_t* GetBreed(int qualityLevel, int zizhiLevel) const;
};
