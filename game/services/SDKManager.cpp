#include "services/SDKManager.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/StandInSdk.h"
#include "services/SDKInterfaceTavrin.h"
#include "services/ServiceHost.h"
#include "services/StandInAdDialog.h"

void SDKManager::Awake() {
    SceneSingleton::Awake();
    if (auto* standIn = dynamic_cast<engine::StandInSdk*>(&engine::PublisherSdk::Current())) {
        engine::StandInSdk::Options options = ServiceHost::Instance().StandInOptions("");
        // The dialog parameters are created once with the callback, so successive countdown ticks
        // work on the same object.
        options.showCountdown = [parameters = std::make_shared<DialogParameters>()](int secondsLeft) {
            StandInAdDialog::ShowCountdown(parameters, secondsLeft);
        };
        standIn->Configure(std::move(options));
    }
    mAdapter = std::make_unique<SDKInterfaceTavrin>();
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void SDKManager::Update() {
    SceneSingleton::Update();
    mAdapter->Update();
}

void SDKManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

engine::RoutineHandle SDKManager::Init() {
    // The returned handle lets the caller wait until the adapter's start-up has ended.
    return StartRoutine(mAdapter->Init(this));
}
