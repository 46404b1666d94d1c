#pragma once
#include <string>

#include "engine/core/OrderedMap.h"
#include "tables/TableTypes.h"

// Attribute ids of the battle units; the unit layer defines the values.
enum class AttributeType : int;

// The derived view of a mantis: its statistics as the current tables and upgrades make them.
// Rebuilt on demand and never saved.
struct MantisProperty {
    std::string name;
    int quality = 0;
    float fightPower = 0;
    engine::OrderedMap<AttributeType, float> attributes;
    int career = 0;
    engine::OrderedMap<MantisPartType, std::string> parts;
    float finialZiZhi = 0;
    int ziZhiScore = 0;
    int specialUnits = 0;
};
