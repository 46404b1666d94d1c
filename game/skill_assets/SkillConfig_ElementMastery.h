#pragma once
#include <string>
#include <vector>

#include "skill_assets/SkillConfigBase.h"

// One element an element-mastery skill may draw, by id and weight.
struct ElementConfig {
    std::string mElementId;
    int mElementWeight = 100;
};

// The element-mastery template: an element drawn by weight and a point near the caster inside the
// battlefield (each axis offset between the two ranges, either side); nothing is made from them.
class SkillConfig_ElementMastery : public Vorn::Combat::SkillConfigBase {
  public:
    static constexpr const char* kClassName = "SkillConfig_ElementMastery";

    SkillConfig_ElementMastery() { InfoLabel = "元素精通技能配置"; }
    const char* ClassName() const override { return kClassName; }
    void ReadFields(Vorn::Combat::SkillAssetReader& reader) override;

    float mCreateMinRange = 1;
    float mCreateMaxRange = 1;
    std::vector<ElementConfig> mCanCreateItemList;
    int mMaxExistNum = 10;
    float mBehindShakeTime = 0.2f;
    float mAfterShakeTime = 0.3f;
};
