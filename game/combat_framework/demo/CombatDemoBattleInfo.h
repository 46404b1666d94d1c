#pragma once
#include "combat_framework/ShowBattleInfo.h"

namespace Vorn::Combat {

// The demonstration's read-outs as floating texts over the unit: damage in white, a crit in yellow
// and larger, "闪避" for a miss, and the released skill's name.
class CombatDemoBattleInfo : public ShowBattleInfo {
  protected:
    void _showDamage(UnitEntity* unitEntity, int damage, bool crit) override;
    void _showMiss(UnitEntity* unitEntity) override;
    void _showSkillName(UnitEntity* unitEntity, const SkillDataObject* skillData) override;

  private:
    void Float(UnitEntity* unitEntity, const std::string& text, engine::Color colour, float fontSize,
               float lift);
};

}  // namespace Vorn::Combat
