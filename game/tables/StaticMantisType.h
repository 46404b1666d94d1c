#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"
#include "tables/TableTypes.h"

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
    const Static_MantisType_t* GetMantisType(const std::string& id) const { return Find(id); }
    const Container& GetAllData() const { return mDatas; }
    // The species name, or an empty text for an unknown id.
    std::string GetMantisName(const std::string& mantisTypeID) const;
    // Every species of that quality, formula species included.
    std::vector<const Static_MantisType_t*> GetMantisTypeByQulity(int qulity) const;
    // The ordinary species of a quality (at least 100), kind and release type; when none, the search
    // steps the kind down to -1 (any kind).
    std::vector<const Static_MantisType_t*> GetMantisTypeByQuality(int quality, MantisKind kind,
                                                                   MantisReleaseType releaseType) const;
    // A uniform pick among the species of that exact name; null when none.
    const Static_MantisType_t* GetMantisTypeByName(const std::string& mantisName) const;
    // The formula species of the two parents, when its chance roll succeeds; empty when none.
    std::string IsConditionFormulaMantis(const std::string& mantisTypeID1,
                                         const std::string& mantisTypeID2) const;
    // The formula species of the two parents; empty when none.
    std::string GetFormulaMantis(const std::string& mantisTypeID1, const std::string& mantisTypeID2) const;
    // A plain text test: the species' parent list contains both ids as substrings.
    bool IsFormulaMantis(const std::string& mantisID, const std::string& parentMantisID1,
                         const std::string& parentMantisID2) const;

  private:
    std::vector<const Static_MantisType_t*> TypesOf(int quality, int kind,
                                                    MantisReleaseType releaseType) const;
    std::vector<const Static_MantisType_t*> FormulaTypesOf(const std::string& parent1,
                                                           const std::string& parent2) const;
};
