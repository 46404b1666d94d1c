#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of flying stones at the nearest enemies that break into pieces.
class SkillConfig_FeiShi : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_FeiShi";

    SkillConfig_FeiShi() { InfoLabel = "飞石技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
