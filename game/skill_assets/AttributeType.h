#pragma once
#include <array>
#include <string_view>

// The attribute ids of the battle units with their part codes, expanded from AttributeType.def.
// A plain id (below 10000) addresses a whole attribute; a part code id*100 + 1..5 addresses its base,
// fixed, percent, final fixed or final percent part. Tables store these numbers, so a code that a
// name maps elsewhere (the parts named after 210 and 211 carry 209's codes) still counts by its value.
enum class AttributeType : int {
#define ATTRIBUTE_TYPE_EX(name, id, partsOf, addPart)                             \
    name = id, name##Base = (partsOf)*100 + 1, name##addPart = (partsOf)*100 + 2, \
    name##Pct = (partsOf)*100 + 3, name##FinalAdd = (partsOf)*100 + 4, name##FinalPct = (partsOf)*100 + 5,
#include "skill_assets/AttributeType.def"
#undef ATTRIBUTE_TYPE_EX
    Max = 10000,
};

// One base name of the enumeration: its text, its id and the id whose part codes its parts carry.
struct AttributeTypeName {
    std::string_view name;
    int id = 0;
    int partsOf = 0;
};

// Every base name in declaration order (an id may appear twice: 207).
inline constexpr std::array kAttributeTypeNames = {
#define ATTRIBUTE_TYPE_EX(name, id, partsOf, addPart) AttributeTypeName{#name, id, partsOf},
#include "skill_assets/AttributeType.def"
#undef ATTRIBUTE_TYPE_EX
};
