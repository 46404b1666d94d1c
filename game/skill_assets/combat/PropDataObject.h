#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Combat {

class BuffDataObject;
class SkillDataObject;

// A prop asset, at "Common/Data/Prop/Prop_<Id>.asset"; loadable, read by nothing in battle.
struct PropDataObject {
    static std::string AssetPath(const std::string& propId) {
        return "Common/Data/Prop/Prop_" + propId + ".asset";
    }
    // The cache's maker: a broken asset is logged with its file and field and gives none.
    static std::shared_ptr<PropDataObject> FromContent(const std::string& key, const std::string& content);

    std::string Id = "Unknow";
    std::string Name = "未设置";
    std::string Icon;
    std::string Description = "道具描述未设置";
    std::string BattleModel;
    int SellPrice = 1;
    int StrengthGold = 1;
    int RequireRank = 1;
    int UnLockRank = 1;
    int HP = 100;
    int Attack = 1;
    int CritRate = 1;
    int CritDamage = 1;
    int MoveSpeed = 1;
    int CoolDownSpeed = 1;
    int MinAttackRange = 1;
    int MaxAttackRange = 1;
    std::vector<std::shared_ptr<const SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<const BuffDataObject>> BuffList;
};

}  // namespace Vorn::Combat
