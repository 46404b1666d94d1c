#include "combat_framework/UnitEntity.h"

#include "combat_framework/UnitViewComponent.h"

namespace Vorn::Combat {

int UnitEntity::StatusCount(StatusType type) const {
    auto it = mBuffStatusCounts.find(type);
    return it == mBuffStatusCounts.end() ? 0 : it->second;
}

engine::Vector3 UnitEntity::mPosition() const {
    return mUnitViewComponent ? mUnitViewComponent->GetPosition() : engine::Vector3{};
}

float UnitEntity::GetRaduis() const {
    return mUnitViewComponent ? mUnitViewComponent->GetRaduis() : 0;
}

}  // namespace Vorn::Combat
