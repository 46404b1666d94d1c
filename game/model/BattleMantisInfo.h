#pragma once
#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "model/MantisProperty.h"
#include "model/ModelTypes.h"
#include "model/TalentInfo.h"
#include "tables/TableTypes.h"

// One fighter of a battle set-up: an owned mantis or hero, or an enemy of the chapter's formation.
// Built only by the battle set-up; the battle scenes and units read it. Never saved.
struct BattleMantisInfo {
    // Owned: the record's uid. Enemy: its position in the formation list from 1; a boss: its
    // formation index - 1000.
    int64_t uid = 0;
    std::string ID;  // species or hero id; empty for a boss
    float hunger = 0;
    float extraZiZhi = 0;
    int starQuality = 0;
    engine::OrderedMap<std::string, TalentInfo> talentInfos;  // copies: the battle never changes a record
    std::string name;
    float fight = 0;
    engine::OrderedMap<AttributeType, float> attributes;
    int64_t index = 0;
    MantisPlace place = MantisPlace::None;
    QualityType quality = QualityType::None;
    MantisCareerType career = MantisCareerType::None;
    engine::OrderedMap<MantisPartType, std::string> parts;
    int px = -1;  // grid cell; -1, -1 for an owned fighter without a line-up entry
    int py = -1;
    std::string SuperSkill;
    std::string baseAttack;
    bool isBoss = false;
    bool isHero = false;
    int moltTimes = 0;
};
