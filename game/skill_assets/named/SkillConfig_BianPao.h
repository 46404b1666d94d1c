#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a firecracker shot that may fly mirrored.
class SkillConfig_BianPao : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_BianPao";

    SkillConfig_BianPao() { InfoLabel = "鞭炮技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
