#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of cleansing thunder strikes landing together.
class SkillConfig_ThunderSystemJingHun : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_ThunderSystemJingHun";

    SkillConfig_ThunderSystemJingHun() { InfoLabel = "雷系净魂之雷技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
