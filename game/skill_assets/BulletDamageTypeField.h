/*
 * Turns a strike kind in a skill asset into a BulletDamageType through the reader's Enum.
 */
#pragma once
#include <string_view>

#include "skill_assets/BulletDamageType.h"
#include "skill_assets/SkillAssetReader.h"

// Reads a strike kind written by name or by number.
inline void ReadBulletDamageType(Vorn::Combat::SkillAssetReader& reader, std::string_view name,
                                 BulletDamageType& value) {
    using D = BulletDamageType;
    // An absent field leaves value alone; a number outside 0 to 3 throws just as an unknown name
    // does.
    reader.Enum(name, value,
                {{"None", D::None},
                 {"CollisionAndDestroy", D::CollisionAndDestroy},
                 {"Delay", D::Delay},
                 {"Interval", D::Interval}});
}
