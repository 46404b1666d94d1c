#pragma once
#include "combat_framework/EffectBase.h"

namespace Vorn::Combat {

// The plain effect: everything it does is EffectBase's.
class EffectNormal : public EffectBase {};

}  // namespace Vorn::Combat
