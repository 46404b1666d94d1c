#include "services/SDKManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/SDKInterfaceTavrin.h"

void SDKManager::Awake() {
    RegisterInstance(this);
    mAdapter = std::make_unique<SDKInterfaceTavrin>();
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void SDKManager::Update() {
    mAdapter->Update();
}

void SDKManager::OnDestroy() {
    UnregisterInstance(this);
}

engine::RoutineHandle SDKManager::Init() {
    return StartRoutine(mAdapter->Init(this));
}
