#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a ground slam.
class SkillConfig_ZaDi : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_ZaDi";

    SkillConfig_ZaDi() { InfoLabel = "砸地技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
