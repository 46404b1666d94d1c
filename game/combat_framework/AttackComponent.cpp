#include "combat_framework/AttackComponent.h"

#include "combat_framework/AttributeComponent.h"
#include "combat_framework/Entity.h"

namespace Vorn::Combat {

// Attack speed 0 counts down at real speed, 100 at double speed.
void AttackComponent::Update(float dt) {
    if (mAttackIntervalTime <= 0) return;
    const auto* attributes = Entity->GetComponent<AttributeComponent>();
    const int speed = attributes ? attributes->Get(AttributeType::AttackSpeed) : 0;
    mAttackIntervalTime -= (static_cast<float>(speed) / 100 + 1) * dt;
}

}  // namespace Vorn::Combat
