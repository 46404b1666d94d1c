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
    // Canvas units per unit of the canvas's own space: 1 on screen; a world-space canvas's font sizes
    // are in its local units like its rectangles.
    float fontScale = 1;
};

}  // namespace engine
