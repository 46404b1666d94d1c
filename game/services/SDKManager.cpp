#include "services/SDKManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/StandInSdk.h"
#include "services/SDKInterfaceTavrin.h"
#include "services/ServiceHost.h"

void SDKManager::Awake() {
    RegisterInstance(this);
    if (auto* standIn = dynamic_cast<engine::StandInSdk*>(&engine::PublisherSdk::Current()))
        standIn->Configure(ServiceHost::Instance().StandInOptions(""));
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
