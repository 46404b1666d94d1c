#pragma once
#include <vector>

#include "battle/skills/BattleSkillExecution.h"

class BattleBaseObjectData;
class BattleUnitObjectData;
class SkillConfig_NormalAttack;

// A melee attack: the stage machine on its own template, hits without projectiles from the check
// time on, each unit at most once per use. It also runs in the duel: hostiles, effects and the
// self-destruction then go to the duel's world. The execute stage's timer is the inherited one.
class BattleCommonActionExecution : public BattleSkillExecution {
  public:
    void Init() override;
    void StartExecution() override;
    // The exploder's blast and death, then the plain finish.
    void FinishExecution() override;
    void BattleUpdate(float time) override;
    void ExecuteUpdate(float time) override;
    void UpdateTalk() override;

    bool IsAlreadyAttack(const BattleBaseObjectData& data) const;
    void AddAttackUnit(BattleBaseObjectData* data) { mAlreadyAttackUnit.push_back(data); }

    // Records live until the battle ends, so these stay valid for the whole use.
    std::vector<BattleBaseObjectData*> mAlreadyAttackUnit;
    float mAttackeEffectTimer = 0;
    bool mIsAlreadyAttackEffect = false;

  private:
    const SkillConfig_NormalAttack& Config() const;
    void UpdateAttackEffect(float time);
    // The hit test of one frame; true when a unit in reach was hit (all-in-range mode).
    bool CheckHits();
    void HitLockOnTarget();
    bool HitAllInRange();
    void Hit(BattleUnitObjectData& target);
    void MakeHitEffect(const BattleUnitObjectData& target) const;
    void CloseStage();
};
