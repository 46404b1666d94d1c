#pragma once
#include <cstdint>

#include "battle/effects/BattleEffectObjectData.h"
#include "engine/core/Handle.h"

class BreedGoldComponent;

// A coin on the farm: it flies out from where it was dropped, lies until tapped (or picked by the
// snail), vanishes unpicked 10 s after landing once the gold tutorial is done, and leaves 1 s after
// it was picked or vanished.
class BattleEffectGoldData : public BattleEffectObjectData {
  public:
    static constexpr int kEffectType = 4;
    static constexpr float kLieTime = 10;
    static constexpr float kLeaveTime = 1;
    enum BoxState { kFlying = 1, kLying = 2, kLeaving = 3, kRemoval = 4, kGone = 5 };

    BattleEffectGoldData();
    void UpdateAI(float dt) override;

    // Flies to (px, py), or with both -1 to a random point within 1 of the start.
    void StartAnim(float px, float py);
    // Grants the coin once.
    void Pick();

    engine::Vector3 mStartPos;
    engine::Vector3 mTargetPos;
    int mBoxState = 0;
    float mFlySpeed = 5;
    int mGetNum = 0;
    float checkTime = 0;
    bool mIsPick = false;
    int64_t mGoldNum = 0;
    float mDisappearTimer = 0;
    bool mIsWoNiuPIcking = false;
    engine::Handle<BreedGoldComponent> mBreedGoldComponent;

  private:
    void UpdateLying(float dt);
};
