/*
 * Runs the AI of a farm unit that gathers coins. Each UpdateAI step either works on the coin in
 * mTarBattleEffectGoldData, walking up to it and then filling mGetGoldTimer until the coin is
 * picked, or asks BreedManager for another one. The pointer and the timer carry the work from step
 * to step, so choosing a coin also resets the timer.
 */
#include "farm/BattleGolderObjectData.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/ui/Image.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BreedManager.h"
#include "tables/StaticDataInterface.h"

void BattleGolderObjectData::Init() {
    FarmWalkerObjectData::Init();
    mHungryValue = 0;
}

void BattleGolderObjectData::BattleUpdate(float dt) {
    BattleUnitObjectData::BattleUpdate(dt);
    CountDownBreedCoolDown(dt);
}

// The time grows linearly with the amount and falls with the power: with BasePickTime 2, amount 10
// and power 4 it is 2 * 10 / 4 = 5 seconds. ChooseCoin takes a coin only while the power is above
// 0, which keeps the divisor positive at that moment.
float BattleGolderObjectData::GetNeedUseTime(int64_t amount) {
    return StaticDataInterface::Configs.GetFloatDataById("BasePickTime") * static_cast<float>(amount) /
           BreedManager::Instance().GetWoNiuPower();
}

bool BattleGolderObjectData::IsHaveTargetGold() const {
    const BattleEffectGoldData* coin = mTarBattleEffectGoldData;
    return coin && coin->mBoxState == BattleEffectGoldData::kLying && coin->mIsActive;
}

void BattleGolderObjectData::ShowPickBar(bool shown, float fill) const {
    BattleUnitConfig* config =
        mBattleBaseObjectUnit ? mBattleBaseObjectUnit->mBattleUnitConfig.Get() : nullptr;
    UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.Get() : nullptr;
    if (!canvas || !canvas->mPickObject) return;
    canvas->mPickObject->SetActive(shown);
    if (shown && canvas->mPickValue) canvas->mPickValue->SetFillAmount(fill);
}

void BattleGolderObjectData::UpdateAI(float dt) {
    if (IsStepSkipped()) return;
    BreedManager& manager = BreedManager::Instance();
    ShowBoostMarker(manager.IsCrazyStatus());
    UpdateMovement(dt);
    // The bar is hidden first and shown again by UpdatePicking only within reach, so it goes away
    // by itself when the coin is lost.
    ShowPickBar(false, 0);
    if (IsHaveTargetGold()) {
        UpdatePicking(dt, *mTarBattleEffectGoldData);
    } else {
        SetViewBool("Picking", false);
        if (ChooseCoin(dt)) return;
    }
    UpdateCurrentAction(dt);
}

void BattleGolderObjectData::UpdatePicking(float dt, BattleEffectGoldData& coin) {
    coin.mIsWoNiuPIcking = true;
    AbandonSaunter();
    const engine::Vector3 target = coin.mPos;
    if (engine::Vector2{target.x - mPos.x, target.y - mPos.y}.Length() > kPickReach) {
        mMantisUnitState = MantisUnitState::WALK;
        mMoveTargetPos = target;
        return;
    }
    const float needed = GetNeedUseTime(coin.mGoldNum);
    SetViewBool("Picking", true);
    ShowPickBar(true, mGetGoldTimer / needed);
    // ChooseCoin left the timer at 0, so the walk is ended on arrival, before any picking time is
    // added.
    if (mGetGoldTimer == 0) FinishWalkToTarget();
    mGetGoldTimer += BreedManager::Instance().IsCrazyStatus() ? 2 * dt : dt;
    if (mGetGoldTimer >= needed) coin.Pick();
}

// With power 0 or below a pick would never end (and the coin, held, would never expire): the
// snail then leaves the coins alone and wanders. True when the step ends with a pause.
bool BattleGolderObjectData::ChooseCoin(float dt) {
    BreedManager& manager = BreedManager::Instance();
    if (manager.GetWoNiuPower() > 0 && manager.GetGoldUnitNum() > 0) {
        mTarBattleEffectGoldData = manager.GetNearestGold(this);
        mGetGoldTimer = 0;
        return false;
    }
    mTarBattleEffectGoldData = nullptr;
    return WanderWhenIdle(dt);
}
