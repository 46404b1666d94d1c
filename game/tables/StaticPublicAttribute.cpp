#include "tables/StaticPublicAttribute.h"

float StaticPublicAttribute::GetAttribute(int attributeID) const {
    const Static_PublicAttribute_t* row = Find(attributeID);
    return row ? static_cast<float>(row->InitialValue) : 0.0f;
}

engine::OrderedMap<int32_t, float> StaticPublicAttribute::GetAttributes(int attribute) const {
    engine::OrderedMap<int32_t, float> values;
    for (const auto& [id, row] : mDatas)
        if (id == attribute || id / 100 == attribute)
            values.try_emplace(id, static_cast<float>(row.InitialValue));
    return values;
}
