#pragma once
#include "skill_assets/named/SkillConfig_Spirit.h"

// The spirit-system template: no stage times and no projectiles.
class SkillConfig_SpiritSystem : public SkillConfig_Spirit {
  public:
    static constexpr const char* kClassName = "SkillConfig_SpiritSystem";

    SkillConfig_SpiritSystem() { InfoLabel = "精灵体系技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
