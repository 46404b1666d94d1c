#include "farm/BreedManager.h"

#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Resettable.h"
#include "farm/BreedScene.h"

BreedManager& BreedManager::Instance() {
    static std::unique_ptr<BreedManager>* slot = [] {
        auto* s = new std::unique_ptr<BreedManager>();
        engine::RegisterReset([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<BreedManager>();
    return **slot;
}

BreedManager::BreedManager() {
    Bind(Slot::Farm, this);
}

BreedManager::~BreedManager() = default;

BattleSceneHost* BreedManager::GetSceneHost() const {
    return mScene.Get();
}

void BreedManager::Init() {
    mIsInitFinish = false;
    mIsPause = false;
    mIsNeedResume = false;
    mIsGameOver = false;
    mIsGameFinish = false;
    mIsAutoFight = false;
    mTimeScale = 1;
    mBattleTimeRate = 1;
    mTotalTime = 0;
    mWaitAutoDrawTime = 0;
    mBattleState = BattleState::BATTLE_START;
    mBattleObjectList.clear();
    mOwnedObjects.clear();
    mIsFoodMode = false;
    mIsIntrusion = false;
    uniqueObjectKey = 1;
    uniqueSkillKey = 1;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
    SeedRandom(mFarmSeed);
    Bind(Slot::Farm, this);
    mIsInitFinish = true;
}

void BreedManager::InitBattleStart() {
    mBattleState = BattleState::BATTLE_START;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
}

// Three steps of at least 0.1 s of farm time each before anything on the farm moves.
void BreedManager::UpdateBattleStart(float time) {
    if (mBattleStartState > 3) return;
    mBattleStartTimer += time;
    if (mBattleStartTimer < 0.1f) return;
    mBattleStartTimer = 0;
    if (mBattleStartState == 3) mBattleState = BattleState::COMMON;
    mBattleStartState += 1;
}

void BreedManager::Pause() {
    if (mIsPause) {
        mIsNeedResume = false;
        return;
    }
    mIsPause = true;
    mPauseTimeScale = mTimeScale * mBattleTimeRate;
    mTimeScale = 0;
}

void BreedManager::Resume() {
    mIsPause = false;
    mTimeScale = mPauseTimeScale;
}

void BreedManager::OpenAutoFight() {
    mIsAutoFight = true;
    mWaitAutoDrawTime = 0;
    mBattleTimeRate = 1.2f;
}

void BreedManager::CloseAutoFight() {
    mIsAutoFight = false;
    mBattleTimeRate = 1;
}

void BreedManager::GameOver() {
    mIsGameOver = true;
    if (BreedScene* scene = mScene.Get()) scene->Pause();
}

BattleBaseObjectData* BreedManager::AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) {
    BattleBaseObjectData* raw = data.get();
    raw->mUniqueKey = uniqueObjectKey;
    mOwnedObjects.push_back(std::move(data));
    mBattleObjectList.push_back(raw);
    uniqueObjectKey += 1;
    return raw;
}

void BreedManager::BattleUpdate(float time) {
    if (!mIsInitFinish) return;
    if (mBattleState == BattleState::BATTLE_START) {
        UpdateBattleStart(time);
        return;
    }
    StepObjects(time);
    RemoveInactiveObjects();
    BattleHierarchyUpdate(time);
    UpdateGoldInterval(time);
    if (mAutoBreedTimer != 0) mAutoBreedTimer = std::max(0.0f, mAutoBreedTimer - time);
}

// By index to the current end: objects appended during the pass are stepped in it.
void BreedManager::StepObjects(float time) {
    for (size_t i = 0; i < mBattleObjectList.size(); ++i)
        if (mBattleObjectList[i]->mIsInitFinish) mBattleObjectList[i]->BattleUpdate(time);
}

// Inactive hero mantises (mIsPlayer) stay listed: they are inactive while the camera is away from
// the hero area.
void BreedManager::RemoveInactiveObjects() {
    std::erase_if(mBattleObjectList, [](BattleBaseObjectData* object) {
        if (object->mIsActive) return false;
        if (object->mBaseType != BattleBaseObjectType::UNIT) return true;
        return !static_cast<BattleUnitObjectData*>(object)->mIsPlayer;
    });
}

void BreedManager::BattleHierarchyUpdate(float /*time*/) {
    UpdateDepthOrder();
}

void BreedManager::UpdateGoldInterval(float time) {
    if (mIsCanCreateGold) return;
    mCreateGoldTimer -= time;
    if (mCreateGoldTimer > 0) return;
    mIsCanCreateGold = true;
    mCreateGoldTimer = 0;
}
