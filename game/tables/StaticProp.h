/*
 * Holds the prop rows of the Prop table, keyed by the text Id. A single prop is found by id, with
 * null for an unknown one, while the type and quality filters build a new list on every call. The
 * lists hold pointers to the table's own rows, so they must not be used after the next Init or
 * DeInit.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"
#include "tables/TableTypes.h"

struct Static_Prop_t {
    std::string Id;
    std::string Name;
    /* The number of a PropType; the filters cast the enum to int to compare with it. */
    int32_t Type = 0;
    int32_t Quality = 0;
    int32_t Parameter = 0;
    int32_t Parameter2 = 0;
    int32_t Parameter3 = 0;
    int32_t DiamondPrice = 0;
    std::string Icon;
    std::string UpLevelIcon;
    std::string Des;
    std::string Remark;

    TABLE_COLUMNS(Id, Name, Type, Quality, Parameter, Parameter2, Parameter3, DiamondPrice, Icon, UpLevelIcon,
                  Des, Remark)
};

class StaticProp : public StaticTable<Static_Prop_t, &Static_Prop_t::Id> {
  public:
    StaticProp() : StaticTable("Prop") {}
    const Static_Prop_t* GetProps(const std::string& propsID) const { return Find(propsID); }
    const Container& GetAllDatas() const { return mDatas; }
    std::vector<const Static_Prop_t*> GetAllDatasByType(PropType type) const;
    std::vector<const Static_Prop_t*> GetPropsByTypeAndQuality(PropType type, int quality) const;
};
