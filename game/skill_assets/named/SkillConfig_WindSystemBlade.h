#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a fan of wind blades.
class SkillConfig_WindSystemBlade : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_WindSystemBlade";

    SkillConfig_WindSystemBlade() { InfoLabel = "风系飓风斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
