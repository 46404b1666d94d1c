#include "combat_framework/GameFunction.h"

#include <limits>

#include "combat_framework/UnitEntity.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

GroupType GameFunction::ConverGroup(GroupType unitGroup, GroupType affectGroup) {
    if (unitGroup == GroupType::EnemyTeam) {
        if (!Contains(affectGroup, GroupType::EnemyTeam)) return affectGroup;
        return Without(affectGroup, GroupType::EnemyTeam) | GroupType::SelfTeam;
    }
    if (!Contains(affectGroup, GroupType::SelfTeam)) return affectGroup;
    return Without(affectGroup, GroupType::SelfTeam) | GroupType::EnemyTeam;
}

float GameFunction::UnitDistance(const UnitEntity* a, const UnitEntity* b) {
    if (!a || !b) return std::numeric_limits<float>::max();
    return MathHelper::Vector3DistanceXZ(a->mPosition(), b->mPosition()) - (a->GetRaduis() + b->GetRaduis());
}

float GameFunction::DistancePointToUnitBorder(engine::Vector3 position, const UnitEntity* unit) {
    if (!unit) return std::numeric_limits<float>::max();
    const float d = MathHelper::Vector3DistanceXZ(position, unit->mPosition()) - unit->GetRaduis();
    return d <= 0 ? 0 : d;
}

}  // namespace Vorn::Combat
