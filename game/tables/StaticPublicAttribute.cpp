/*
 * Reads initial values from the PublicAttribute rows, one by id or a whole attribute with its
 * parts. IsOfAttribute decides which rows belong together, and both GetAttributes and
 * HasAttributes use it, so a change to that rule reaches both.
 */
#include "tables/StaticPublicAttribute.h"

float StaticPublicAttribute::GetAttribute(int attributeID) const {
    const Static_PublicAttribute_t* row = Find(attributeID);
    return row ? static_cast<float>(row->InitialValue) : 0.0f;
}

namespace {

bool IsOfAttribute(int32_t id, int attribute) {
    // Integer division drops the last two digits: attribute 12 takes id 12 and ids 1200 to 1299,
    // while 1300 / 100 is 13 and stays out.
    return id == attribute || id / 100 == attribute;
}

}  // namespace

engine::OrderedMap<int32_t, float> StaticPublicAttribute::GetAttributes(int attribute) const {
    engine::OrderedMap<int32_t, float> values;
    for (const auto& [id, row] : mDatas)
        if (IsOfAttribute(id, attribute)) values.try_emplace(id, static_cast<float>(row.InitialValue));
    return values;
}

// Keys are unique, so GetAttributes adds every row of the attribute, in order.
bool StaticPublicAttribute::HasAttributes(int attribute,
                                          const engine::OrderedMap<int32_t, float>& values) const {
    auto value = values.begin();
    for (const auto& [id, row] : mDatas) {
        if (!IsOfAttribute(id, attribute)) continue;
        // The end test comes first, because value may be dereferenced only while entries remain.
        // The values can be compared exactly, as GetAttributes makes them with the same cast.
        if (value == values.end() || value->first != id ||
            value->second != static_cast<float>(row.InitialValue))
            return false;
        ++value;
    }
    // Entries left over here have no row in the table, so the maps differ.
    return value == values.end();
}
