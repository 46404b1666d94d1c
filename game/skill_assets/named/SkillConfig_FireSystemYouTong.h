#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a fire oil barrel drawn among the units.
class SkillConfig_FireSystemYouTong : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_FireSystemYouTong";

    SkillConfig_FireSystemYouTong() { InfoLabel = "火系油桶技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
