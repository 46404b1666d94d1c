#include "farm/BreedScene.h"

#include "farm/BreedManager.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/MyMantisInfo.h"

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
