#pragma once
#include <string>

#include "engine/core/OrderedMap.h"
#include "model/MantisProperty.h"

// The derived view of a hero mantis, with the materials of its next star and skill steps.
// Rebuilt on demand and never saved.
struct HeroMantisProperty {
    std::string name;
    int quality = 0;
    float fightPower = 0;
    engine::OrderedMap<AttributeType, float> attributes;
    int career = 0;
    float finialZiZhi = 0;
    int ziZhiScore = 0;
    int specialUnits = 0;
    std::string starUpMaterialID;
    std::string skillUpMaterialID;
    int skillUpMaterialValue = 0;
};
