/*
 * Decides what one unit does in a frame: it keeps or picks a target, then walks, turns or attacks.
 * BattleUpdate is the entry and hands over to one of three branches: a chapter fight, a duel
 * fight, or a walk without a target. The lock is stored on the unit rather than here, so it
 * carries over from frame to frame. Both fight branches start their attack through
 * StartBaseAttackAt, and a running action holds back the next decision.
 */
#include "battle/units/BattleCommonAI.h"

#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "model/BattleMantisInfo.h"

namespace {

// Only scores below this are chosen.
constexpr int kNoTargetScore = 99999;
// The AI looks over the whole field.
constexpr float kLockOnRange = 10000;

// A unit's formation cell; a unit without a set-up record (a blank one whose spawner has not set
// it yet) stands at cell (0, 0).
struct Cell {
    int px = 0;
    int py = 0;
};

Cell CellOf(const BattleUnitObjectData& unit) {
    if (!unit.mBattleMantisInfo) return {};
    return {unit.mBattleMantisInfo->px, unit.mBattleMantisInfo->py};
}

int Score(const Cell& owner, const Cell& candidate) {
    const int dx = candidate.px - owner.px;
    // One column of distance outweighs up to 99 rows. For an owner at px 2, a candidate at (2, 4)
    // scores 4 and one at (3, 1) scores 1 + 100 = 101, so the first is chosen.
    return candidate.py + 100 * (dx < 0 ? -dx : dx);
}

}  // namespace

void BattleCommonAI::BattleUpdate(float time) {
    if (!mOwner) return;
    const bool duel = BattleWorld::IsDuelRunning();
    if (!duel && BattleWorld::Chapter().IsGameOver()) return;
    // While an action runs, this AI neither picks a new target nor moves or turns the unit.
    if (mOwner->IsHaveExecuteAction()) return;
    if (!mOwner->IsHaveLockOnTarget()) mOwner->mCurLockOnTarget = GetWillLockOnTarget(kLockOnRange);
    // The lock is tested again because the search above may have found nobody.
    BattleUnitObjectData* target = mOwner->IsHaveLockOnTarget() ? mOwner->mCurLockOnTarget : nullptr;
    if (!target) {
        if (!duel) UpdateWithoutTarget(time);
        return;
    }
    if (duel)
        UpdateDuelFight(*target);
    else
        UpdateChapterFight(time, *target);
}

bool BattleCommonAI::IsHaveEnemyIsRange(float range) const {
    return !BattleWorld::Switched()
                .GetCanAttackBattleEnemyListInRangeWithoutTarget(mOwner->mPos, range, {},
                                                                 BattleObjectCampType::ENEMY)
                .empty();
}

BattleUnitObjectData* BattleCommonAI::GetWillLockOnTarget(float range) const {
    const auto candidates = BattleWorld::Switched().GetCanAttackBattleEnemyListInRangeWithoutTarget(
        mOwner->mPos, range, {}, BattleWorld::GetEnemyCampType(mOwner->mCampType));
    const Cell own = CellOf(*mOwner);
    BattleUnitObjectData* best = nullptr;
    int bestScore = kNoTargetScore;
    for (BattleUnitObjectData* candidate : candidates) {
        const int score = Score(own, CellOf(*candidate));
        if (score >= bestScore) continue;
        best = candidate;
        bestScore = score;
    }
    return best;
}

void BattleCommonAI::UpdateChapterFight(float time, BattleUnitObjectData& target) {
    // A unit finishes the road step it is on before it attacks.
    if (!mOwner->IsTargetInBaseAttackRange() || !mOwner->mIsFinishRoadMove) {
        mOwner->UpdateMoveToLockOnTargetByRoad(time, nullptr);
        return;
    }
    // One angle serves both the facing and the attack, so the two agree.
    const float angle = BattleBaseObjectData::GetMoveAngle(mOwner->BodyPos(), target.BodyPos());
    mOwner->ChangeDirectionByAngle(angle);
    if (mOwner->CanBaseAttack()) StartBaseAttackAt(target, angle);
    mOwner->SetViewMoving(false);
}

void BattleCommonAI::UpdateDuelFight(BattleUnitObjectData& target) {
    const float angle = BattleBaseObjectData::GetMoveAngle(mOwner->BodyPos(), target.BodyPos());
    if (mOwner->CanBaseAttack())
        StartBaseAttackAt(target, angle);
    else
        mOwner->ChangeDirectionByAngle(angle);
    mOwner->SetViewMoving(false);
}

void BattleCommonAI::UpdateWithoutTarget(float time) {
    // This enemy is only walked towards; the unit's lock is not set from it.
    const BattleBaseObjectData* nearest = BattleWorld::Chapter().GetOneNearestEnemyByPos(
        mOwner->mPos, BattleWorld::GetEnemyCampType(mOwner->mCampType));
    if (nearest) {
        mOwner->UpdateMoveToTarget(time, nearest->mPos);
        return;
    }
    // With nobody to approach, the PLAYER camp heads along 90 degrees and any other camp along
    // 270, the opposite way.
    mOwner->UpdateMoveForward(time, mOwner->mCampType == BattleObjectCampType::PLAYER ? 90.0f : 270.0f);
}

void BattleCommonAI::StartBaseAttackAt(BattleUnitObjectData& target, float angle) {
    mOwner->StartBaseAttack({{"MoveDir", angle}, {"TargetEnemy", &target}});
}
