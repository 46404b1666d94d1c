#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a fan of thunder slashes.
class SkillConfig_LeiZhan : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_LeiZhan";

    SkillConfig_LeiZhan() { InfoLabel = "雷斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
