#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of the ultimate whirlwind dance.
class SkillConfig_XuanFengLuanWu : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_XuanFengLuanWu";

    SkillConfig_XuanFengLuanWu() { InfoLabel = "必杀旋风乱舞技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
