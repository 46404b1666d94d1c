#pragma once

class BattleUnitObjectData;

// A unit's AI: the unit steps it every frame it may think.
class BattleBaseAI {
  public:
    explicit BattleBaseAI(BattleUnitObjectData* owner) : mOwner(owner) {}
    virtual ~BattleBaseAI() = default;
    virtual void BattleUpdate(float /*time*/) {}

    BattleUnitObjectData* mOwner;
};
