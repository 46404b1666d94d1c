#pragma once
#include "battle/units/BattleUnitObjectData.h"

// A hero unit with its own AI step: no guide pause, no attack cool-down, no ace cast. The managers'
// hero creators make it; nothing calls them yet.
class BattleHeroObjectData : public BattleUnitObjectData {
  public:
    std::string GetModID() const override { return {}; }
    void UpdateAI(float time) override;
};
