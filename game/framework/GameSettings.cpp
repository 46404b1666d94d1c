#include "framework/GameSettings.h"

#include "engine/core/Resettable.h"

GameSettings& GameSettings::Instance() {
    static GameSettings* instance = [] {
        auto* s = new GameSettings();
        engine::RegisterReset([s] { *s = GameSettings(); });
        return s;
    }();
    return *instance;
}

void GameSettings::Init() {}
