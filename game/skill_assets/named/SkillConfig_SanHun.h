/*
 * Adds no settings to the common skill template; it sets its own label and reports its own class
 * name.
 */
#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of scattered shots.
class SkillConfig_SanHun : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_SanHun";

    SkillConfig_SanHun() { InfoLabel = "散魂技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
