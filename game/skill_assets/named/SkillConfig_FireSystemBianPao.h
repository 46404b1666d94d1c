#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a fire firecracker leaving a burning piece.
class SkillConfig_FireSystemBianPao : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_FireSystemBianPao";

    SkillConfig_FireSystemBianPao() { InfoLabel = "火系鞭炮技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
