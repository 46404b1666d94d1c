#pragma once
#include "battle/units/BattleBaseAI.h"

// The farm units' AI: it does nothing, their behaviour lives in the units themselves.
class BattleMantisAI : public BattleBaseAI {
  public:
    using BattleBaseAI::BattleBaseAI;

    void Init() override {}
    void BattleUpdate(float /*time*/) override {}
};
