#pragma once
#include "battle/skills/BattleSkillExecution.h"

// A spirit-system skill. Its template has no stage times and no projectiles, so the use ends in
// its first step (logged) instead of reading a template it does not have.
class BattleSpiritSystemExecution : public BattleSkillExecution {
  public:
    void BattleUpdate(float time) override;
};
