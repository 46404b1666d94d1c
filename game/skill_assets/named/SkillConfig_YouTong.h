#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of oil barrels that break into pieces.
class SkillConfig_YouTong : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_YouTong";

    SkillConfig_YouTong() { InfoLabel = "油桶技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
