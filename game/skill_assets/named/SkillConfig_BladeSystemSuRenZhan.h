#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a shatter slash that may fly mirrored.
class SkillConfig_BladeSystemSuRenZhan : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_BladeSystemSuRenZhan";

    SkillConfig_BladeSystemSuRenZhan() { InfoLabel = "刃系碎刃斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
