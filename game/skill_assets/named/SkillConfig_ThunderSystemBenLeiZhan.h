#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a running line of thunder strikes.
class SkillConfig_ThunderSystemBenLeiZhan : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_ThunderSystemBenLeiZhan";

    SkillConfig_ThunderSystemBenLeiZhan() { InfoLabel = "雷系奔雷斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
