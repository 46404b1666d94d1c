/*
 * Describes a unit as plain data with usable defaults; skills are raw pointers, so the struct
 * refers to them without owning them.
 */
#pragma once
#include <string>
#include <vector>

#include "combat_framework/AttributeValue.h"
#include "combat_framework/UnitAIDataConfig.h"

namespace Vorn::Combat {

class SkillDataObject;

// The asset a unit is built from.
struct UnitDataObject {
    std::string Id = "Unknow";
    std::string Name = "未设置";
    std::string UnitMode;  // model template key
    float UnitModeScale = 1;
    // These six entries are present from construction, so code filling the list must clear or
    // assign it; pushing would append to them.
    std::vector<AttributeValue> mUnitAttributeList = {
        {AttributeType::MaxHPBase, 100},         {AttributeType::AttackPowerBase, 10},
        {AttributeType::MoveSpeedBase, 5},       {AttributeType::AttackSpeedBase, 10},
        {AttributeType::CritProbabilityBase, 5}, {AttributeType::CritMultiplierBase, 50},
    };
    bool IsHideHp = false;
    const SkillDataObject* DefaultNormalAttack = nullptr;
    std::vector<const SkillDataObject*> SkillList;
    UnitAIDataConfig AIData;
};

}  // namespace Vorn::Combat
