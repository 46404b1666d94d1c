#pragma once
#include "combat_framework/ColliderBase.h"

namespace Vorn::Combat {

// The plain area: everything it does is ColliderBase's.
class ColliderNormal : public ColliderBase {};

}  // namespace Vorn::Combat
