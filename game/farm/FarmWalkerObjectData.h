#pragma once
#include <functional>
#include <vector>

#include "battle/units/BattleUnitObjectData.h"
#include "farm/MantisActionType.h"
#include "farm/MantisUnitState.h"

// What every creature walking the farm shares: the farm mantis, the helper creatures and the
// intruder. It holds the movement state (a walk to a point, a move along a line of points with its
// arrival callbacks), the wander with its pause, and the drag hold. Each creature adds its own
// decision step and speed.
class FarmWalkerObjectData : public BattleUnitObjectData {
  public:
    using Callback = std::function<void()>;

    void Init() override;

    bool IsNotHaveAction() const { return mCurMantisActionType == MantisActionType::Nothing; }
    bool IsControlled() const { return mMantisUnitState == MantisUnitState::CONTROLLED; }
    virtual bool CanControlled() const { return mCurMantisActionType != MantisActionType::Breed; }
    void StartControlled();
    virtual void EndControlled();

    // Movement.
    void UpdateWalkToTarget(float dt, engine::Vector3 target);
    void UpdateMoveByLineMsg(float dt);
    void FinishWalkToTarget();
    void FinishMoveByLineMsg();
    // A one-point line move with its arrival callback, kept once past the arrival when keep is set.
    void StartLineMove(engine::Vector3 point, Callback onArrival, bool keep);

    // A wander to a point, ending with FinishSaunter.
    void SaunterTo(engine::Vector3 target);
    // A wander to a random point of the creature's area.
    void StartSaunter() { SaunterTo(RandomWanderPos()); }
    // Ends a wander: a pause of 3 to 5 s, then no action.
    virtual void FinishSaunter();

    MantisActionType mCurMantisActionType = MantisActionType::Nothing;
    MantisUnitState mMantisUnitState = MantisUnitState::IDLE;
    engine::Vector3 mMoveTargetPos;
    std::vector<engine::Vector3> mLineMoveMsg;
    int mCurLinePointPos = 0;
    float mCurFaceAngle = 0;
    Callback mFinishMoveToTargetCallBack;
    bool mIsNotResetMoveToTargetCallBack = false;
    bool mIsNotDealMoveToTargetCallBack = false;
    Callback mFinishMoveLineCallBack;
    float mWaitTimer = 2;
    float mBreedCoolDownTimer = 0;
    int mCurBreedIndexId = -1;
    float mHungryValue = 0;

  protected:
    // Static, dead, held by the guide or hidden: the creature's step does nothing.
    bool IsStepSkipped() const { return mIsStatic || mIsDead || mIsGuide || mIsHide; }
    // The movement of one step; false when the step ends with it (held by a drag).
    bool UpdateMovement(float dt);
    // Counts a running pause down; true while it ran this step.
    bool CountDownPause(float dt);
    // With no action: a running pause counts down (true: the step ends there), else a wander to a
    // random point of the creature's area starts.
    bool WanderWhenIdle(float dt);
    virtual engine::Vector3 RandomWanderPos() const;
    void CountDownBreedCoolDown(float dt);
    void UpdateCurrentAction(float dt);
    // A chase or a walk to a coin takes over a wander: the wander ends, so that a new one starts
    // once the chase is over.
    void AbandonSaunter();
    // The view's boost marker, shown exactly while on.
    void ShowBoostMarker(bool on) const;
    void SetViewBool(const std::string& name, bool on) const;

  private:
    void RunArrival(Callback& slot, bool skip);
};
