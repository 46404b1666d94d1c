#pragma once
#include <string>

// Kind of a battle object, set by whoever creates the record. Nothing creates ORNAMENT objects.
enum class BattleBaseObjectType : int { UNIT = 1, BULLET = 2, EFFECT = 3, ORNAMENT = 4 };

// Side of a battle object. The other camp of PLAYER is ENEMY, of any other camp PLAYER.
enum class BattleObjectCampType : int { PLAYER = 1, ENEMY = 2, NONE = 3 };

// The camp's name as the battle logs write it; a value outside the enumeration as its number.
inline std::string CampTypeName(BattleObjectCampType camp) {
    switch (camp) {
        case BattleObjectCampType::PLAYER:
            return "PLAYER";
        case BattleObjectCampType::ENEMY:
            return "ENEMY";
        case BattleObjectCampType::NONE:
            return "NONE";
    }
    return std::to_string(static_cast<int>(camp));
}

// Facing; only LEFT and RIGHT are ever assigned.
enum class BattleObjectDirectionType : int { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

// Draw band of projectiles and effects; units are always drawn in the unit band.
enum class BattleObjectHierarchyType : int { DEFAULT = 1, TOP_LAYER = 2, BOTTOM_LAYER = 3, COMMON_UNIT = 4 };
