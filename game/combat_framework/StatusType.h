#pragma once

namespace Vorn::Combat {

// Status kinds a unit counts; bit values so that an asset can name a set of kinds.
enum class StatusType : int {
    None = 0,
    MoveForbid = 2,
    SkillForbid = 4,
    AttackForbid = 8,
    TurnAroundForbid = 16,
    ImmuneDamage = 32,
    BlinkForbid = 64,
    FroceBody = 128,
    LockAnimation = 256,
    Stun = 512,
};

}  // namespace Vorn::Combat
