#pragma once
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"
#include "framework/CustomBehaviour.h"

class BattleEffectGoldData;

// The coin's view component: a release on it picks the coin (also when the pointer has moved off
// it), and its pick and vanish animations are each played once.
class BreedGoldComponent : public CustomBehaviour, public engine::IWorldPointerHandler {
  public:
    static const engine::FieldTable& Fields();

    void OnMouseUp(engine::PointerEventData& data) override;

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
