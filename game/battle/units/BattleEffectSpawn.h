#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "skill_assets/BattleObjectTypes.h"

namespace engine {
class GameObject;
}

// One effect view a skill asks the battle scene for: made from a template at an angle and scale,
// its record placed at a point in a draw band, optionally facing a side and disappearing after a
// time (0: the effect's own lifetime), showing after a delay, and following a scene object (valid
// within the call only) instead of keeping its point.
struct BattleEffectSpawn {
    std::string res;
    float angle = 0;
    float scale = 1;
    engine::Vector3 pos;
    BattleObjectHierarchyType band = BattleObjectHierarchyType::DEFAULT;
    std::optional<BattleObjectDirectionType> facing;
    float disappearTime = 0;
    float appearDelay = 0;
    engine::GameObject* bindTo = nullptr;
};
