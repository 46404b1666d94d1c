#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

class BattleUnitObjectData;

// The farm's press and drag handler on a unit template. The battle scenes clear mCanControll so
// that battle units cannot be dragged as farm units; the farm scene links it to its unit's record
// and drag callbacks. Its pointer handlers come with the farm's touch.
class BreedMantisComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    float MovePosZ = 0;
    engine::Handle<engine::GameObject> mControllObject;
    // The unit's record; records live with the farm manager until its next Init.
    BattleUnitObjectData* mBattleUnitObjectData = nullptr;
    std::function<void()> mMoveFinishFunc;
    std::function<void()> mMovingFunc;
    engine::Vector2 mCurPressPos;
    bool mCanControll = true;
    bool mIsBoss = false;
    bool mIsButterfly = false;
    bool mIsFighting = false;
    engine::Vector2 mStartPressPos;
    bool mIsGoodPress = false;
};
