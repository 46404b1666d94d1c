/*
 * Moves a farm unit and lets it wander when idle. UpdateMovement picks the step by
 * mMantisUnitState; line moves and walks to a target both end in RunArrival, which sets the unit
 * idle and then runs the stored callback. A saunter is a line move whose callback, FinishSaunter,
 * sets a pause that WanderWhenIdle counts down before choosing the next spot. mCurMantisActionType
 * is kept apart from the movement state, so code that cuts a move short has to settle both.
 */
#include "farm/FarmWalkerObjectData.h"

#include <algorithm>
#include <cmath>

#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleMantisAI.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/EventComponent.h"
#include "engine/core/Log.h"
#include "farm/BreedManager.h"
#include "model/GameFunction.h"

namespace {

// Height is left out because walking changes only x and y; a difference in z would otherwise keep
// a unit from ever arriving.
float DistanceXY(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2{a.x - b.x, a.y - b.y}.Length();
}

// The direction of travel from one point to another in [0, 360).
float AngleTowards(engine::Vector3 from, engine::Vector3 to) {
    float angle = GameFunction::GetAngleByPoint(from, to) + 180;
    if (angle < 0) angle += 360;
    return angle;
}

engine::Vector3 Along(engine::Vector3 pos, float angle, float distance) {
    const float radians = angle * 3.14159265358979f / 180.0f;
    return {pos.x + distance * std::cos(radians), pos.y + distance * std::sin(radians), pos.z};
}

}  // namespace

void FarmWalkerObjectData::Init() {
    mCurBattleUnitState = BattleUnitState::IDLE;
    mAttributeComponent = std::make_unique<AttributeComponent>();
    mAttributeComponent->Init();
    // The event component and the AI are given this object's address, so the object must stay in
    // place while they use it.
    mEventComponent = std::make_unique<EventComponent>(this);
    mBattleSkillDataList.clear();
    mBattleExecutionList.clear();
    mBattleBaseAI = std::make_unique<BattleMantisAI>(this);
    mBaseType = BattleBaseObjectType::UNIT;
}

void FarmWalkerObjectData::SetViewBool(const std::string& name, bool on) const {
    if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->SetCommonBool(name, on);
}

void FarmWalkerObjectData::ShowBoostMarker(bool on) const {
    BattleUnitConfig* config =
        mBattleBaseObjectUnit ? mBattleBaseObjectUnit->mBattleUnitConfig.Get() : nullptr;
    if (config && config->mKuangBaoObject) config->mKuangBaoObject->SetActive(on);
}

void FarmWalkerObjectData::StartControlled() {
    SetViewBool("Controlled", true);
    mMantisUnitState = MantisUnitState::CONTROLLED;
}

void FarmWalkerObjectData::EndControlled() {
    SetViewBool("Controlled", false);
    // Release leads to IDLE whatever the unit did before, so a line move cut off by the grab does
    // not resume.
    mMantisUnitState = MantisUnitState::IDLE;
}

bool FarmWalkerObjectData::UpdateMovement(float dt) {
    switch (mMantisUnitState) {
        case MantisUnitState::IDLE:
            SetViewMoving(false);
            return true;
        case MantisUnitState::WALK:
            UpdateWalkToTarget(dt, mMoveTargetPos);
            return true;
        case MantisUnitState::LINE_MOVE:
            UpdateMoveByLineMsg(dt);
            return true;
        // False is returned in this state alone and tells the caller that the unit is being held.
        case MantisUnitState::CONTROLLED:
            return false;
        default:
            return true;
    }
}

bool FarmWalkerObjectData::CountDownPause(float dt) {
    // The exact comparison with 0 works because the countdown is clamped to 0. With 0.3 left and
    // dt 0.5 the timer becomes 0 but this update still counts as paused; the next one returns
    // false.
    if (mWaitTimer == 0) return false;
    mWaitTimer = std::max(0.0f, mWaitTimer - dt);
    return true;
}

// True means the unit is resting; a busy unit and one that has just set off both give false.
bool FarmWalkerObjectData::WanderWhenIdle(float dt) {
    if (!IsNotHaveAction()) return false;
    if (CountDownPause(dt)) return true;
    SaunterTo(RandomWanderPos());
    return false;
}

engine::Vector3 FarmWalkerObjectData::RandomWanderPos() const {
    return BreedManager::Instance().RandomSaunterPos();
}

void FarmWalkerObjectData::CountDownBreedCoolDown(float dt) {
    if (mBreedCoolDownTimer != 0) mBreedCoolDownTimer = std::max(0.0f, mBreedCoolDownTimer - dt);
}

void FarmWalkerObjectData::UpdateCurrentAction(float dt) {
    if (mCurAction) mCurAction->BattleUpdate(dt);
}

// Clears a saunter whose arrival will not come. Without this the action type would stay Saunter,
// since FinishSaunter is what normally resets it. Other actions are left untouched.
void FarmWalkerObjectData::AbandonSaunter() {
    if (mCurMantisActionType != MantisActionType::Saunter) return;
    mCurMantisActionType = MantisActionType::Nothing;
    mFinishMoveLineCallBack = nullptr;
    mIsNotResetMoveToTargetCallBack = false;
}

// Replaces any line move under way, whose callback is dropped without running. With keep set, the
// callback stays in its slot after arrival instead of being cleared.
void FarmWalkerObjectData::StartLineMove(engine::Vector3 point, Callback onArrival, bool keep) {
    mLineMoveMsg = {{point.x, point.y, 0}};
    mCurLinePointPos = 0;
    mMantisUnitState = MantisUnitState::LINE_MOVE;
    mIsNotResetMoveToTargetCallBack = keep;
    mFinishMoveLineCallBack = std::move(onArrival);
}

void FarmWalkerObjectData::SaunterTo(engine::Vector3 target) {
    mCurMantisActionType = MantisActionType::Saunter;
    StartLineMove(
        target, [this] { FinishSaunter(); }, true);
}

void FarmWalkerObjectData::FinishSaunter() {
    ENGINE_LOG_INFO("FinishSaunter");
    mWaitTimer = BreedManager::Instance().RandomRange(3.0f, 5.0f);
    mCurMantisActionType = MantisActionType::Nothing;
}

void FarmWalkerObjectData::UpdateWalkToTarget(float dt, engine::Vector3 target) {
    const float step = GetMoveSpeed() * dt;
    mCurFaceAngle = AngleTowards(mPos, target);
    ChangeDirectionByAngle(mCurFaceAngle);
    SetViewMoving(true);
    if (DistanceXY(mPos, target) <= step) {
        SetPosWithOutZ(target);
        // Arrival is the last thing done here: the callback may start another move, and a further
        // step along the old angle would carry the unit off the target.
        FinishWalkToTarget();
        return;
    }
    SetPosWithOutZ(Along(mPos, mCurFaceAngle, step));
}

void FarmWalkerObjectData::UpdateMoveByLineMsg(float dt) {
    if (mCurLinePointPos >= static_cast<int>(mLineMoveMsg.size())) return;
    // The budget is the distance this update may cover, spent across points. With 2 to spend and
    // the next point 0.5 away, that point is reached and 1.5 goes toward the one after; a budget
    // equal to the distance also counts as reaching it.
    float budget = GetMoveSpeed() * dt;
    bool finished = false;
    while (!finished) {
        const engine::Vector3 point = mLineMoveMsg[static_cast<size_t>(mCurLinePointPos)];
        mCurFaceAngle = AngleTowards(mPos, point);
        const float distance = DistanceXY(mPos, point);
        if (budget < distance) {
            SetPosWithOutZ(Along(mPos, mCurFaceAngle, budget));
            break;
        }
        SetPosWithOutZ(point);
        ++mCurLinePointPos;
        finished = mCurLinePointPos >= static_cast<int>(mLineMoveMsg.size());
        budget -= distance;
    }
    ChangeDirectionByAngle(mCurFaceAngle);
    SetViewMoving(true);
    // Runs after facing and animation are set, so that whatever the callback changes is not
    // overwritten by this step.
    if (finished) FinishMoveByLineMsg();
}

// The kept-or-dropped rule applies to the callback that ran; one it installs for a next move stays.
void FarmWalkerObjectData::RunArrival(Callback& slot, bool skip) {
    // State and keep flag are reset before the call, because a callback that starts a new line
    // move sets both again, and a later reset would stop that move.
    mMantisUnitState = MantisUnitState::IDLE;
    // The copy lets the callback assign a new one to the slot while it is still running.
    const Callback callback = slot;
    const bool keep = mIsNotResetMoveToTargetCallBack;
    mIsNotResetMoveToTargetCallBack = false;
    if (!keep) slot = nullptr;
    if (callback && !skip) callback();
}

void FarmWalkerObjectData::FinishWalkToTarget() {
    RunArrival(mFinishMoveToTargetCallBack, false);
}

void FarmWalkerObjectData::FinishMoveByLineMsg() {
    // The skip flag is used up by one finished line move; the callback is then not run, though its
    // slot is still cleared unless it was kept.
    const bool skip = mIsNotDealMoveToTargetCallBack;
    mIsNotDealMoveToTargetCallBack = false;
    RunArrival(mFinishMoveLineCallBack, skip);
}
