#pragma once
#include <vector>

#include "battle/units/BattleEffectSpawn.h"
#include "game/battle/FakeBattleWorld.h"

// A fake battle world that keeps every effect handed to it.
class RecordingBattleWorld : public FakeBattleWorld {
  public:
    void CreateEffect(const BattleEffectSpawn& spawn) override { mEffects.push_back(spawn); }

    std::vector<BattleEffectSpawn> mEffects;
};
