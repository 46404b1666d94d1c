#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a stream of cyclones.
class SkillConfig_WindSystemCyclone : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_WindSystemCyclone";

    SkillConfig_WindSystemCyclone() { InfoLabel = "风系旋风斩技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
