/*
 * Reuses the common skill template unchanged: the constructor sets the label and ClassName returns
 * the constant kClassName.
 */
#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of summoned thunder bolts.
class SkillConfig_ThunderSystemLeiTing : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_ThunderSystemLeiTing";

    SkillConfig_ThunderSystemLeiTing() { InfoLabel = "雷系雷霆招来技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
