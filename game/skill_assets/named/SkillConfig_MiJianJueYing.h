#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of the ultimate blade fan.
class SkillConfig_MiJianJueYing : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_MiJianJueYing";

    SkillConfig_MiJianJueYing() { InfoLabel = "必杀秘剑绝影技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
