#pragma once

namespace Vorn::Combat {

// A unit's side. Bit values, so that a target filter can name a set of sides.
enum class GroupType : int {
    None = 0,
    SelfTeam = 1,
    EnemyTeam = 4,
    NeutralTeam = 8,
};

constexpr GroupType operator|(GroupType a, GroupType b) {
    return static_cast<GroupType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GroupType operator&(GroupType a, GroupType b) {
    return static_cast<GroupType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr GroupType Without(GroupType set, GroupType side) {
    return static_cast<GroupType>(static_cast<int>(set) & ~static_cast<int>(side));
}
constexpr bool Contains(GroupType set, GroupType side) {
    return (set & side) != GroupType::None;
}

}  // namespace Vorn::Combat
