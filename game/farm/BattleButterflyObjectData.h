#pragma once
#include "farm/FarmWalkerObjectData.h"

// The butterfly: it waits at its post until the player's butterfly cool-down has run out, then
// flutters about the flight area without pausing until it is tapped (or, in crazy mode, by
// itself), gives its experience and flies back to its post.
class BattleButterflyObjectData : public FarmWalkerObjectData {
  public:
    void Init() override;
    float GetMoveSpeed() const override { return 1; }
    void UpdateAI(float dt) override;

    // The reward of a tap; nothing while it waits at its post or flies back there.
    void GetReward();
    // The experience it gives: the butterfly upgrade's value, whole, doubled in crazy mode.
    static int64_t RewardExp();
    void StartReturn();
    void FinishReturn();
    void FinishSaunter() override;

    float mRewardTimer = 0;
    bool mIsWait = true;
    bool mIsNeedWait = false;

  protected:
    engine::Vector3 RandomWanderPos() const override;

  private:
    bool UpdateFlight(float dt);
};
