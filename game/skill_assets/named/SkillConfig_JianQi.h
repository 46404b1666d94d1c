#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a fan of sword waves.
class SkillConfig_JianQi : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_JianQi";

    SkillConfig_JianQi() { InfoLabel = "剑罡斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
