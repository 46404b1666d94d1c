#pragma once
#include "battle/units/BattleBaseAI.h"

class BattleWorld;

// The automatic fighter of chapter and duel units: locks on to an enemy by formation cell, walks
// to it along the grid road (chapter only; duellists stand still), faces it and starts the base
// attack whenever it is ready and no action runs.
class BattleCommonAI : public BattleBaseAI {
  public:
    using BattleBaseAI::BattleBaseAI;

    void Init() override {}
    void BattleUpdate(float time) override;
    // Whether an attackable unit of the enemy camp lies within range of the owner.
    bool IsHaveEnemyIsRange(float range) const override;
    // The attackable enemy with the smallest row + 100 x column distance, earliest on ties; none
    // unless it scores below 99999.
    BattleUnitObjectData* GetWillLockOnTarget(float range) const;

  private:
    void UpdateChapterFight(float time, BattleUnitObjectData& target);
    void UpdateDuelFight(BattleUnitObjectData& target);
    void UpdateWithoutTarget(float time);
    // Starts the base attack towards the target along the angle.
    void StartBaseAttackAt(BattleUnitObjectData& target, float angle);
};
