#pragma once
#include "battle/units/BattleExecution.h"

class BattleMantisObjectData;

// The mother at her nest: the egg shows 0.5 s after she arrives, and the breeding costs her hunger
// 0.1 s later.
class BreedExecution : public BattleExecution {
  public:
    static constexpr const char* kLaySound = "Sound/ChanJian.mp3";

    void Init() override;
    void BattleUpdate(float dt) override;

    float mBreedTimer = 0;
    int mBreedState = 0;
    BattleMantisObjectData* mBattleMantisObjectData = nullptr;
    int mCurBreedIndex = -1;
    BattleMantisObjectData* mFather = nullptr;

  private:
    void ShowEgg();
    void End();
};
