#include "farm/BreedScene.h"

#include "battle/manager/BattleManager.h"
#include "battle/units/BattleObjectPool.h"
#include "farm/BreedManager.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/MyMantisInfo.h"

namespace {

float LocalX(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetTransform().localPosition.x : 0;
}

float LocalY(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetTransform().localPosition.y : 0;
}

}  // namespace

BreedScene::BreedScene() = default;
BreedScene::~BreedScene() = default;

void BreedScene::Awake() {
    BreedManager::Instance().mScene = engine::Handle<BreedScene>(this);
}

void BreedScene::OnDestroy() {
    BreedManager& manager = BreedManager::Instance();
    if (manager.mScene.Get() == this) manager.mScene = nullptr;
}

void BreedScene::AddMantisUnit(const MyMantisInfo& mInfo) {
    mMantisUnitUids.push_back(mInfo.uid);
}

void BreedScene::ChangeCameraToHole() {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_IN_BREEDTREE);
    mIsInHole = true;
}

void BreedScene::Pause() {
    BattleManager::Instance().Pause();
}

void BreedScene::Resume() {
    BattleManager::Instance().Resume();
}

BattleObjectPool* BreedScene::GetObjectPool() {
    if (!mPool) mPool = std::make_unique<BattleObjectPool>(mBattleRootObject);
    return mPool.get();
}

ObjectPoolData* BreedScene::GetObjectByKeyInPool(const std::string& key, const std::string& prefabObject) {
    return GetObjectPool()->GetObjectByKeyInPool(key, prefabObject);
}

float BreedScene::GetBattleLeftBoundary() const {
    return LocalX(mBgLeftBoundaryObject);
}

float BreedScene::GetBattleRightBoundary() const {
    return LocalX(mBgRightBoundaryObject);
}

float BreedScene::GetBattleDownBoundary() const {
    return LocalY(mBgDownBoundaryObject);
}

float BreedScene::GetBattleUpBoundary() const {
    return LocalY(mBgUpBoundaryObject);
}
