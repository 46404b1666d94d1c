#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of satellites orbiting the caster, growing with the level.
class SkillConfig_SurroundSystem : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_SurroundSystem";

    SkillConfig_SurroundSystem() { InfoLabel = "环绕系统技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
