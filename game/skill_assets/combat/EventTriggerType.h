#pragma once
#include <string_view>

namespace Vorn::Combat {

// Combat events a unit's abilities listen for; the bus keys each by its member name.
enum class EventTriggerType {
    PreCauseDamage = 2,
    PreReceiveDamage = 4,
    PostCauseDamage = 8,
    PostReceiveDamage = 16,
    PreGiveAttack = 32,
    PostGiveAttack = 64,
    PreReceiveAttack = 128,
    PostReceiveAttack = 256,
    PostGiveFall = 512,
    PostReceiveFall = 1024,
    PreGiveSkillRelease = 2048,
    PostGiveSkillRelease = 4096,
    PreReceiveSkillRelease = 8192,
    PostReceiveSkillRelease = 16384,
    PostGiveCrit = 32768,
    PostReceiveCrit = 65536,
    PostSelfStand = 131072,
    PostEnemyStand = 262144,
    PreCauseSkillDamage = 524288,
    PreReceiveSkillDamage = 1048576,
    PostCauseSkillDamage = 2097152,
    PostReceiveSkillDamage = 4194304,
    Max = 4194305,
};

// The member's name, or "" for a value that is no member.
std::string_view EventTriggerTypeName(EventTriggerType type);

}  // namespace Vorn::Combat
