#pragma once
#include "battle/units/BattleBaseAI.h"

// The fighting units' AI (target choice, base attack); "Units that fight" completes it.
class BattleCommonAI : public BattleBaseAI {
  public:
    using BattleBaseAI::BattleBaseAI;
};
