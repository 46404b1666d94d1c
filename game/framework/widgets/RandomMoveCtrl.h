#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class GameObject;
}

// Lets its object come in from outside an area, wander between random points inside it at an even
// speed, and leave again. The area is given by four markers' local positions.
class RandomMoveCtrl : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void StartMove();
    void StopMove();
    void OnDestroy() override;

    engine::Handle<engine::GameObject> mLeftPoint, mRightPoint, mUpPoint, mDownPoint;
    float mSpeed = 40;
    engine::TweenPtr mSeq;
    bool mIsMoving = false;

  private:
    bool HasArea() const { return mLeftPoint && mRightPoint && mUpPoint && mDownPoint; }
    // A point just outside a random side of the area.
    engine::Vector3 OutsidePoint() const;
    void NextLeg();
    float SecondsTo(engine::Vector3 target) const;
};
