#pragma once
#include <cstdint>

#include "farm/FarmWalkerObjectData.h"

class BattleEffectGoldData;

// The snail: it walks to the first coin lying on the farm and picks it over a time that grows with
// the coin and shrinks with its upgrade, twice as fast in crazy mode; with no coin about it wanders.
class BattleGolderObjectData : public FarmWalkerObjectData {
  public:
    static constexpr float kPickReach = 0.5f;

    void Init() override;
    void BattleUpdate(float dt) override;
    float GetMoveSpeed() const override { return 4; }
    void UpdateAI(float dt) override;

    // The chosen coin exists, lies on the ground and is active.
    bool IsHaveTargetGold() const;
    // Seconds of picking a coin of that amount takes.
    static float GetNeedUseTime(int64_t amount);

    // The chosen coin; the manager keeps its record while the snail names it.
    BattleEffectGoldData* mTarBattleEffectGoldData = nullptr;
    float mGetGoldTimer = 0;

  private:
    void UpdatePicking(float dt, BattleEffectGoldData& coin);
    void ShowPickBar(bool shown, float fill) const;
    bool ChooseCoin(float dt);
};
