/*
 * Passes each step's elapsed time on to the owning entity's Update.
 */
#include "combat_framework/UpdateComponent.h"

#include "combat_framework/Entity.h"

namespace Vorn::Combat {

void UpdateComponent::Update(float dt) {
    Entity->Update(dt);
}

}  // namespace Vorn::Combat
