#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks an object as a physics body; it carries no state of its own.
class Rigidbody : public Component {};

}  // namespace engine
