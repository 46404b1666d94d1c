/*
 * Forwards focus gained, focus lost and quit to the message bus as routes without further data, so
 * listeners need no link to the engine's callbacks.
 */
#include "framework/CommonEvent.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/CommonEventType.h"
#include "framework/MessageManager.h"

void CommonEvent::Start() {
    // Keeps the object itself, so anything else attached to it stays across scene loads too.
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

void CommonEvent::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        engine::Log::Info("游戏进入前台");
        MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
        return;
    }
    engine::Log::Info("游戏进入后台");
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE);
}

void CommonEvent::OnApplicationQuit() {
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT);
}
