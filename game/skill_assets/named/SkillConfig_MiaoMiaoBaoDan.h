#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of the ultimate bomb, fired as the generic skill.
class SkillConfig_MiaoMiaoBaoDan : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_MiaoMiaoBaoDan";

    SkillConfig_MiaoMiaoBaoDan() { InfoLabel = "必杀喵喵爆弹技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
