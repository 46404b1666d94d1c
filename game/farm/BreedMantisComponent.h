#pragma once
#include <functional>

#include "battle/units/UnitPressSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"
#include "framework/CustomBehaviour.h"

class BattleUnitObjectData;
class BattleMantisObjectData;

// The farm's press, drag and release handler on a unit template. A drag moves a farm mantis and its
// drop sells, pairs or puts it back; a tap (a release within a window pixel of the press) opens a
// mantis's or hero's details; a release on the intruder hurts it and one on the butterfly collects
// its reward. The battle scenes clear mCanControll so that battle units cannot be dragged as farm
// units; the farm scene links it to its unit's record and drag callbacks.
class BreedMantisComponent : public CustomBehaviour,
                             public engine::IWorldPointerHandler,
                             public UnitPressSwitch {
  public:
    static const engine::FieldTable& Fields();
    // How far the pointer may move, in window pixels, for a release to be a tap.
    static constexpr float kTapPixels = 1;
    static constexpr const char* kHitSound = "Sound/AttackInvade.mp3";

    void OnMouseDown(engine::PointerEventData& data) override;
    void OnMouseDrag(engine::PointerEventData& data) override;
    void OnMouseUp(engine::PointerEventData& data) override;

    float MovePosZ = 0;
    engine::Handle<engine::GameObject> mControllObject;
    // The unit's record; records live with the farm manager until its next Init.
    BattleUnitObjectData* mBattleUnitObjectData = nullptr;
    std::function<void()> mMoveFinishFunc;
    std::function<void()> mMovingFunc;
    engine::Vector2 mCurPressPos;
    bool mIsBoss = false;
    bool mIsButterfly = false;
    bool mIsFighting = false;
    engine::Vector2 mStartPressPos;
    bool mIsGoodPress = false;

  private:
    BattleMantisObjectData* Mantis() const;
    bool IsTap(const engine::PointerEventData& data) const;
    void HurtIntruder(engine::Vector3 pos);
    void OpenDetails(const BattleMantisObjectData& mantis) const;
};
