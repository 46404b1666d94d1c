#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of thunder balls with paired satellites.
class SkillConfig_LeiQiu : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_LeiQiu";

    SkillConfig_LeiQiu() { InfoLabel = "雷球斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
