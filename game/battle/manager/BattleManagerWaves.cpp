// The shared managers' wave driver and battlefield effects.
#include <memory>

#include "battle/effects/BattleEffectObjectData.h"
#include "battle/manager/BattleManagerBase.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "framework/Log.h"

// Alternates between running and waiting. While the wait counts down the method returns before the
// waves are stepped, so spawns and wave clocks stand still for kWaitNextWaveTime; LINE_ATTACK
// freezes both phases.
void BattleManagerBase::BattleProcessUpdate(float time) {
    if (mBattleState == BattleState::LINE_ATTACK) return;
    if (mIsWaitNextWave) {
        mWaitNextTimer -= time;
        if (mWaitNextTimer > 0) return;
        // On the last wave nothing starts and only the wait ends; if that wave still counts as
        // done, the next frame begins another wait.
        if (mCurWave != mMaxWave) StartNextWave();
        mIsWaitNextWave = false;
        return;
    }
    mWaveTimer += time;
    if (IsNeedStartNextWave()) {
        if (mCurSelectChapter != 0 || mCurWave != 1) RecoverAllReward();
        if (!mIsWaitNextWave) {
            mIsWaitNextWave = true;
            mWaitNextTimer = kWaitNextWaveTime;
        }
    }
    // Waves not yet started return at once. A started one runs until WaveFinish, so a wave that
    // ended by its time limit can go on spawning beside its successor.
    for (size_t i = 0; i < mBattleWaveDataList.size(); ++i) mBattleWaveDataList[i]->BattleUpdate(time, *this);
}

bool BattleManagerBase::IsNeedStartNextWave() const {
    if (mIsContinueBattleWave || mCurWave == 0) return true;
    const BattleWaveData* wave = GetWaveDataById(mCurWave);
    // A number without a wave never counts as done, so an empty list starts no wait unless one of
    // the cases above applies.
    if (!wave) return false;
    bool done = wave->IsReachMaxDurationTime();
    // A wave without executions passes this test as soon as no enemy is left.
    if (wave->IsAllExecuteFinish() && GetBattleEnemyNum() == 0) done = true;
    return done && wave->mWaveType != "Boss";
}

// The number advances even if no wave carries it. A continued wave uses up its flag and keeps the
// kill count; otherwise the count restarts at 0.
void BattleManagerBase::StartNextWave() {
    mCurWave += 1;
    if (BattleWaveData* wave = GetWaveDataById(mCurWave)) wave->mIsStart = true;
    if (mIsContinueBattleWave) {
        mIsContinueBattleWave = false;
    } else {
        mCurWaveAlreadyKillEnemyNum = 0;
    }
}

BattleWaveData* BattleManagerBase::GetWaveDataById(int id) const {
    for (auto it = mBattleWaveDataList.rbegin(); it != mBattleWaveDataList.rend(); ++it)
        if ((*it)->mWaveId == id) return it->get();
    return nullptr;
}

void BattleManagerBase::RecoverAllReward() {
    Log::Debug("RecoverAllReward RecoverAllReward RecoverAllReward");
    ForEachObject([](BattleBaseObjectData& object) {
        auto* effect = dynamic_cast<BattleEffectObjectData*>(&object);
        if (effect && object.mBaseType == BattleBaseObjectType::EFFECT && effect->mIsNeedReturn)
            effect->mIsReturning = true;
    });
}

void BattleManagerBase::AddBattlefieldEffectById(const std::string& id) {
    auto data = std::make_unique<BattlefieldEffectData>();
    data->Init(id);
    AddBattlefieldEffect(std::move(data));
}

void BattleManagerBase::AddBattlefieldEffect(std::unique_ptr<BattlefieldEffectData> data) {
    // The reference is to the record itself, not to the vector's slot, so it survives later growth
    // of the list.
    const BattlefieldEffectData& added = *mBattlefieldEffectDataList.emplace_back(std::move(data));
    // Per-unit effects are visited by each unit of their camp when its record is made.
    if (added.mBattlefieldEffectType != BattlefieldEffectType::BattlefieldExecution) return;
    BattleUnitObjectData* owner = GetBattlefieldUnit(added);
    // The owner gets its camp before the skill is initialised with it.
    owner->mCampType = added.mCampType;
    Log::Debug("cData.CampType ==== " + CampTypeName(owner->mCampType));
    auto skill = std::make_unique<BattleSkillData>();
    if (!skill->Init(added.mSkill, owner)) return;
    std::unique_ptr<BattleExecution> execution = skill->CreateExecution();
    // Stored even when no execution comes out, and before one starts, so the skill outlives this
    // call while its execution runs over later frames.
    mBattlefieldSkillList.push_back(std::move(skill));
    if (!execution) return;
    execution->parameters = {};
    execution->mCreater = owner;
    AddBattlefieldExecution(std::move(execution));
}

// Makes a new owner at the origin for each call. It goes into mOwnedObjects but not into the
// object list, so loops over the list never meet it.
BattleUnitObjectData* BattleManagerBase::GetBattlefieldUnit(const BattlefieldEffectData& data) {
    auto unit = std::make_unique<BattleUnitObjectData>();
    unit->mUnitId = data.mUnit;
    unit->Init();
    unit->SetPos({0, 0, 0});
    return static_cast<BattleUnitObjectData*>(mOwnedObjects.emplace_back(std::move(unit)).get());
}

void BattleManagerBase::AddBattlefieldExecution(std::unique_ptr<BattleExecution> e) {
    e->StartExecution();
    mBattlefieldExecutionList.push_back(std::move(e));
}
