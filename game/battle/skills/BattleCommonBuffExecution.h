#pragma once
#include <vector>

#include "battle/skills/BattleSkillExecution.h"

class AttributeBuffData;
class BattleBaseObjectData;
class SkillConfig_CommonBuff;

// An attribute skill: the stage machine on its own template without the attack-warning look; its
// records are applied once, strictly after their delay into the execute stage, each to the targets
// its rule picks in the chapter battle, as a running buff or an instant change (Hp heals, up to
// MaxHp). Timed buffs outlive the use; instant changes last the battle.
class BattleCommonBuffExecution : public BattleSkillExecution {
  public:
    void FinishExecution() override;
    void BattleUpdate(float time) override;
    void ExecuteUpdate(float time) override;
    void UpdateTalk() override;
    // Applies one record at a level to the targets of its rule.
    void DealAttributeBuffEffect(const AttributeBuffData& data, int level);

    // Never filled: the attribute skill keeps no hit list.
    std::vector<BattleBaseObjectData*> mAlreadyAttackUnit;
    float mAttributeBuffDataTimer = 0;
    bool mIsAlreadyAttributeBuffData = false;

  private:
    const SkillConfig_CommonBuff& Config() const;
    std::vector<BattleUnitObjectData*> Targets(const AttributeBuffData& data) const;
    void ApplyInstant(const AttributeBuffData& data, BattleUnitObjectData& target) const;
    void MakeTargetEffect(const AttributeBuffData& data, const BattleUnitObjectData& target) const;
};
