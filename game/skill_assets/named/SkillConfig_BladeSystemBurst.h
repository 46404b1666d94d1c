#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a spreading, self-aiming burst blade.
class SkillConfig_BladeSystemBurst : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_BladeSystemBurst";

    SkillConfig_BladeSystemBurst() { InfoLabel = "刃系爆裂刃技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
