/*
 * Takes all its settings and their reading from the common skill template, supplying just a label
 * and a class name.
 */
#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of wind balls with satellites.
class SkillConfig_WindSystemConfusion : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_WindSystemConfusion";

    SkillConfig_WindSystemConfusion() { InfoLabel = "风系乱风斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
