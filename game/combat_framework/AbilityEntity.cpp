/*
 * Links an ability to the unit it hangs under and keeps its start data for later use.
 */
#include "combat_framework/AbilityEntity.h"

#include "combat_framework/UnitEntity.h"

namespace Vorn::Combat {

// Null when there is no parent or the parent is not a unit.
UnitEntity* AbilityEntity::mOwnerUnit() const {
    return dynamic_cast<UnitEntity*>(Parent);
}

void AbilityEntity::Awake(std::any initData) {
    // Copied first, because the next line moves initData away.
    mInitData = initData;
    Entity::Awake(std::move(initData));
}

}  // namespace Vorn::Combat
