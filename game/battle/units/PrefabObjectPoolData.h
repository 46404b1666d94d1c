#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

enum class PrefabObjectMode : int { PATH = 1, PREFAB = 2 };

// Pre-fill setting of a pool: by asset path or by template, so many copies. Nothing creates one yet.
struct PrefabObjectPoolData {
    PrefabObjectMode mPrefabObjectMode = PrefabObjectMode::PATH;
    std::string mName;
    engine::Handle<engine::GameObject> mObj;
    int mNum = 50;
};
