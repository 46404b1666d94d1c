#pragma once
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// A soft hint: a tapping hand over an object, for players within a chapter range who finished a
// group.
struct UnforceGuideItem {
    int mRequireGuideGroupID = 0;
    int mRequireStageMin = 0;
    int mRequireStageMax = 0;
    engine::Handle<engine::GameObject> mPositionObj;
};
