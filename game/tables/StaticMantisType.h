#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_MantisType_t {
    std::string Id;
    std::string Name;
    int32_t CareerTendency = 0;
    int32_t HP = 0;
    int32_t ATK = 0;
    int32_t Quality = 0;
    int32_t SpecialUnits = 0;
    std::string SellProp;
    std::string PropValue;
    int32_t ReleaseMethod = 0;
    std::string GetInstruction;
    std::string AccessoryHead;
    std::string AccessoryClaw;
    std::string AccessoryBody;
    std::string SpecimenAttrType;
    std::string SpecimenAttrValue;
    std::string SpecimenAttrDescribe;
    int32_t SpecimenTime = 0;
    std::string RewardProp;
    std::string RewardPropNum;
    std::string SuperSkill;
    std::string NormalAttack;
    std::string TalentLevel;
    std::string UniqueTalent;
    std::string UniqueTalentLevel;
    std::string EvolveSourceMantis;
    float EvolveProbability = 0;
    std::string SampleAddAttributyeType;
    std::string SampleAddAttributyeValue;
    std::string GoodsType;
    std::string RewardIDs;
    std::string RewardCount;

    TABLE_COLUMNS(Id, Name, CareerTendency, HP, ATK, Quality, SpecialUnits, SellProp, PropValue,
                  ReleaseMethod, GetInstruction, AccessoryHead, AccessoryClaw, AccessoryBody,
                  SpecimenAttrType, SpecimenAttrValue, SpecimenAttrDescribe, SpecimenTime, RewardProp,
                  RewardPropNum, SuperSkill, NormalAttack, TalentLevel, UniqueTalent, UniqueTalentLevel,
                  EvolveSourceMantis, EvolveProbability, SampleAddAttributyeType, SampleAddAttributyeValue,
                  GoodsType, RewardIDs, RewardCount)
};

class StaticMantisType : public StaticTable<Static_MantisType_t, &Static_MantisType_t::Id> {
  public:
    StaticMantisType() : StaticTable("MantisType") {}
    //@@LOOKUPS
};
