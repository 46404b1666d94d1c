#pragma once
#include "skill_assets/SkillConfig_Common.h"

// The template of a spreading, self-aiming contagion shot whose least spreading count grows with
// the level.
class SkillConfig_ContagionSystem : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_ContagionSystem";

    SkillConfig_ContagionSystem() { InfoLabel = "传染体系技能配置"; }
    const char* ClassName() const override { return kClassName; }
    void ReadFields(Vorn::Combat::SkillAssetReader& reader) override;

    int mCanContagionMinNumByLevel = 0;
    FormulaType mCanContagionMinNumFormulaType = FormulaType::None;
};
