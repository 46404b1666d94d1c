#pragma once
#include <vector>

#include "battle/skills/BattleSkillExecution.h"
#include "engine/core/Math.h"

class BattleBaseObjectData;
struct CommonSummonConfig;
class SkillConfig_CommonSummon;

// A summon skill: the stage machine on its own template without the attack-warning look; one
// batch of summons after the delay, asked of the chapter battle, the line said on its own timer,
// and the finish straight from the execute stage at mNeedTime (no recovery). The execute timer is
// the inherited one. A random-mode
// template without entries summons nothing (logged; the asset check rejects it).
class BattleCommonSummonExecution : public BattleSkillExecution {
  public:
    void Init() override;
    void StartExecution() override;
    void FinishExecution() override;
    void BattleUpdate(float time) override;
    void ExecuteUpdate(float time) override;

    // Never filled: a summon hits nobody.
    std::vector<BattleBaseObjectData*> mAlreadyAttackUnit;
    bool mIsAlreadySummon = false;

  private:
    const SkillConfig_CommonSummon& Config() const;
    void Summon();
    void SummonAt(const CommonSummonConfig& entry, engine::Vector3 position) const;
};
