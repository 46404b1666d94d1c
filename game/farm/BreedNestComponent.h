#pragma once
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"
#include "framework/CustomBehaviour.h"

// A nest of the farm, one per egg slot: shows the egg the player model holds in its slot (still
// counting down or ready) once the mother has laid it; a tap on a shown egg opens the egg screen.
class BreedNestComponent : public CustomBehaviour, public engine::IWorldPointerHandler {
  public:
    static const engine::FieldTable& Fields();

    void OnMouseUpAsButton(engine::PointerEventData& data) override;

    // In use, and shown or hidden with it.
    void SetActive(bool key);
    // An egg in the slot whose countdown is over.
    bool CanOpen() const;
    // The egg's look, every farm frame.
    void BattleUpdate(float time);

    int mIndexId = 0;
    engine::Handle<engine::GameObject> mEggObject;
    engine::Handle<engine::SkeletonAnimation> mAnimEggNormal;
    engine::Handle<engine::SkeletonAnimation> mAnimEggFinish;
    bool mIsActive = false;
    bool mIsNeedShow = true;
};
