#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of ground fire burning under the enemies.
class SkillConfig_Dihuo : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_Dihuo";

    SkillConfig_Dihuo() { InfoLabel = "地火技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
