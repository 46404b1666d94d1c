#include "combat_framework/UnitViewBase.h"

#include "engine/core/GameObject.h"

namespace Vorn::Combat {

void UnitViewBase::SetPosition(engine::Vector3 position) {
    GetGameObject()->SetWorldPosition(position);
}

engine::Vector3 UnitViewBase::GetPosition() const {
    engine::Vector3 position = GetGameObject()->GetWorldPosition();
    position.z = 0;
    return position;
}

}  // namespace Vorn::Combat
