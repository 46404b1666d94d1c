#pragma once
#include <memory>
#include <string>
#include <vector>

#include "skill_assets/EffectConfig.h"
#include "skill_assets/combat/AttributeModify.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/SkillParameter.h"

namespace Vorn::Combat {

class BuffExpandAbilityConfigBase;

// A buff asset: what a buff applies to its unit while it lasts. Shared and read-only in battle.
class BuffDataObject {
  public:
    static constexpr const char* kNoExpansionChosen = "(添加Buff)";

    // "Common/Data/Buff/Buff_" + id + ".asset".
    static std::string AssetPath(const std::string& buffId) {
        return "Common/Data/Buff/Buff_" + buffId + ".asset";
    }
    // The labels of every expansion class, by their order.
    static std::vector<std::string> TypeSelect();
    // The cache's maker: a broken asset is logged with its file and field and gives none.
    static std::shared_ptr<BuffDataObject> FromContent(const std::string& key, const std::string& content);

    std::string Id = "Unknow";
    std::string Name = "未设置";
    std::string Description = "描述未设置";
    float DefaultContinueTime = -1;
    bool IsEnableHeap = false;
    int MaxHeapCount = 5;
    std::vector<SkillParameter> ParameterList;
    std::vector<std::shared_ptr<const BuffDataObject>> ChildBuffList;
    std::vector<AttributeModify> AttributeModifyList;
    int StatusType = 0;  // StatusType bits
    EffectConfig TargetEffect;
    std::vector<std::shared_ptr<EventData>> EventDataList;
    std::vector<std::shared_ptr<BuffExpandAbilityConfigBase>> BuffExpandAbilityList;
    std::string TypeName = kNoExpansionChosen;
};

}  // namespace Vorn::Combat
