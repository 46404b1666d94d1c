#pragma once
#include "engine/core/DrawList.h"

namespace engine {

// What the ancestors of a UI node impose on it: canvas-group alpha and gates, and the clip of masks.
struct UiState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    RectF clip;
};

}  // namespace engine
