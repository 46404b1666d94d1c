/*
 * Gives the common skill template a label and class name of its own, with no settings added.
 */
#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of whirlwinds with satellites.
class SkillConfig_XuanFeng : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_XuanFeng";

    SkillConfig_XuanFeng() { InfoLabel = "旋风技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
