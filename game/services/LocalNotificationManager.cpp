/*
 * Keeps the notification component alive across scene loads and asks for the default notification
 * to be scheduled each time the game regains focus.
 */
#include "services/LocalNotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

const std::vector<std::string>& LocalNotificationManager::Texts() {
    // Built on first use and shared afterwards, so the returned reference stays valid while the
    // game runs.
    static const std::vector<std::string> texts = {"喵喵喵"};
    return texts;
}

void LocalNotificationManager::Awake() {
    SceneSingleton::Awake();
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void LocalNotificationManager::OnDestroy() {
    SceneSingleton::OnDestroy();
}

// The engine reports a resume from a pause as focus regained.
void LocalNotificationManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ScheduleDefaultNotification();
}

void LocalNotificationManager::RequestNotificationPermission() {
    engine::Log::Info("请求权限");
    StartRoutine(_RequestNotificationPermission());
}

engine::Routine LocalNotificationManager::_RequestNotificationPermission() {
    co_return;
}
