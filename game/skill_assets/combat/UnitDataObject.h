#pragma once
#include <memory>
#include <string>
#include <vector>

#include "skill_assets/combat/AttributeValue.h"
#include "skill_assets/combat/UnitAIDataConfig.h"

namespace Vorn::Combat {

class BuffDataObject;
class SkillDataObject;

// The asset a unit is built from, at "Common/Data/Unit/Unit_<Id>.asset".
struct UnitDataObject {
    static std::string AssetPath(const std::string& unitId) {
        return "Common/Data/Unit/Unit_" + unitId + ".asset";
    }
    // The cache's maker: a broken asset is logged with its file and field and gives none.
    static std::shared_ptr<UnitDataObject> FromContent(const std::string& key, const std::string& content);

    std::string Id = "Unknow";
    std::string Name = "未设置";
    std::string UnitMode;  // model template key
    float UnitModeScale = 1;
    std::vector<AttributeValue> mUnitAttributeList = {
        {AttributeType::MaxHPBase, 100},         {AttributeType::AttackPowerBase, 10},
        {AttributeType::MoveSpeedBase, 5},       {AttributeType::AttackSpeedBase, 10},
        {AttributeType::CritProbabilityBase, 5}, {AttributeType::CritMultiplierBase, 50},
    };
    bool IsHideHp = false;
    std::shared_ptr<const SkillDataObject> DefaultNormalAttack;
    std::vector<std::shared_ptr<const SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<const BuffDataObject>> BuffList;
    UnitAIDataConfig AIData;
};

}  // namespace Vorn::Combat
