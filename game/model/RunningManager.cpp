#include "model/RunningManager.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

void RunningManager::Start() {
    CurScene = engine::World::Instance().GetActiveScene().GetName();
}

void RunningManager::Init() {}
