#pragma once
#include "battle/effects/BattleEffectObjectData.h"

// Thrown food: it flies from the trough to where the player released and lies there until a
// mantis eats it.
class BattleEffectFoodData : public BattleEffectObjectData {
  public:
    static constexpr int kEffectType = 5;

    BattleEffectFoodData();
    void UpdateAI(float dt) override;
    void StartAnim();

    int mBoxQuality = 0;
    engine::Vector3 mStartPos;
    engine::Vector3 mTargetPos;
    int mBoxState = 0;
    float mFlySpeed = 10;
    int mGetNum = 0;
    float checkTime = 0;
    bool mIsEat = false;
};
