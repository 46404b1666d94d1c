#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of scattered blades at the nearest enemies.
class SkillConfig_BladeSystemScatter : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_BladeSystemScatter";

    SkillConfig_BladeSystemScatter() { InfoLabel = "刃系散刃技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
