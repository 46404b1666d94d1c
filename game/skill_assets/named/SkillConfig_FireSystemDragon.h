#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a fan of fire dragons, each leaving a burning piece.
class SkillConfig_FireSystemDragon : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_FireSystemDragon";

    SkillConfig_FireSystemDragon() { InfoLabel = "火系炎龙技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
