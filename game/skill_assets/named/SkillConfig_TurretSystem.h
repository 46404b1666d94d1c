#pragma once
#include "skill_assets/named/SkillConfig_Turretn.h"

// The turret-system template: no stage times and no projectiles.
class SkillConfig_TurretSystem : public SkillConfig_Turretn {
  public:
    static constexpr const char* kClassName = "SkillConfig_TurretSystem";

    SkillConfig_TurretSystem() { InfoLabel = "炮塔体系技能配置"; }
    const char* ClassName() const override { return kClassName; }
};
