#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// One pooled view object of a scene's object pool. The pool hands an entry out by setting mIsUse and
// activating its object; Destory hands it back.
struct ObjectPoolData {
    std::string mKey;  // the asset path or template name the object was made from
    int mUniqueKey = 1;
    bool mIsUse = false;
    engine::Handle<engine::GameObject> mObject;

    // Not in use, the object deactivated and parked at local z -10000 with its x and y kept.
    void Destory();
};
