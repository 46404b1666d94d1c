#pragma once
#include "combat_framework/AIComponent.h"

namespace Vorn::Combat {

// The AI component every unit gets unless its battle names another.
class DefaultAIComponent : public AIComponent {};

}  // namespace Vorn::Combat
