#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of the ultimate bolt storm.
class SkillConfig_LeiTingWanJun : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_LeiTingWanJun";

    SkillConfig_LeiTingWanJun() { InfoLabel = "必杀雷霆万钧技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
