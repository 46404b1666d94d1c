#pragma once
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

class BattleEffectGoldData;

// The coin's view component: its pick and vanish animations, each played once. Its release handler
// comes with the farm's touch.
class BreedGoldComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    void Pick();
    void Disappear();

    engine::Handle<engine::GameObject> mControllObject;
    // The coin's record, linked by the scene; records live with the farm manager until its next Init.
    BattleEffectGoldData* mBattleEffectGoldData = nullptr;
    bool mCanControll = true;
    engine::Handle<engine::SkeletonAnimation> mAnimGold;
    bool mIsDisappear = false;
    bool mIsPick = false;
};
