/*
 * Maps a draw band in a skill asset to BattleObjectHierarchyType, for settings such as a
 * projectile template's.
 */
#pragma once
#include <string_view>

#include "skill_assets/BattleObjectTypes.h"
#include "skill_assets/SkillAssetReader.h"

// Reads a draw band written by name or by number.
inline void ReadHierarchyType(Vorn::Combat::SkillAssetReader& reader, std::string_view name,
                              BattleObjectHierarchyType& value) {
    using H = BattleObjectHierarchyType;
    // The match is exact: "top_layer" throws, while 2 gives TOP_LAYER.
    reader.Enum(name, value,
                {{"DEFAULT", H::DEFAULT},
                 {"TOP_LAYER", H::TOP_LAYER},
                 {"BOTTOM_LAYER", H::BOTTOM_LAYER},
                 {"COMMON_UNIT", H::COMMON_UNIT}});
}
