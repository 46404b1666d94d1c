#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and gates a UI subtree. Alpha multiplies every graphic below (alpha 0 still takes touches);
// interactable false disables the buttons below; blocksRaycasts false lets touches pass through.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
