#pragma once
#include <vector>

#include "battle/units/AttributeData.h"

// The attribute store of one fighting or farm unit: one record per distinct base id. An id
// addresses the whole attribute for reading and its base part for writing; a part code (id*100 +
// 1..5, only the last digit selects the part) addresses one part. Ids and codes without a record,
// and part digits outside 1..5, read 0 and change nothing. Records are found through a dense
// id-to-slot table shared by every store, since every store holds the same ids in the same order.
class AttributeComponent {
  public:
    void Init();

    float GetAbilityByType(AttributeType t) const;
    void SetAbilityByType(AttributeType t, float num);
    void ChangeAbilityByType(AttributeType t, float num);

    // These address the part of the attribute with base id t; a part code matches no record.
    float SetBaseAbilityByType(AttributeType t, float num);
    float SetFixedAbilityByType(AttributeType t, float num);
    float SetPercentAbilityByType(AttributeType t, float num);
    float ChangeBaseAbilityByType(AttributeType t, float num);
    float ChangeFixedAbilityByType(AttributeType t, float num);
    float ChangePercentAbilityByType(AttributeType t, float num);

    // Writes one part of a record (assigning or adding).
    using Setter = void (AttributeData::*)(float);

  private:
    const AttributeData* Find(int id) const;
    AttributeData* Find(int id);
    // Applies the setter of the part a code selects (part 1 for a plain id) to its record.
    void Apply(AttributeType t, float num, const Setter (&parts)[5]);
    float ApplyToBaseId(AttributeType t, float num, Setter part);

    std::vector<AttributeData> mAttributeList;
};
