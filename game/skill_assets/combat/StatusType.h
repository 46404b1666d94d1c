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

// Every member in ascending value order.
inline constexpr StatusType kStatusTypes[] = {
    StatusType::None,         StatusType::MoveForbid,       StatusType::SkillForbid,
    StatusType::AttackForbid, StatusType::TurnAroundForbid, StatusType::ImmuneDamage,
    StatusType::BlinkForbid,  StatusType::FroceBody,        StatusType::LockAnimation,
    StatusType::Stun,
};

}  // namespace Vorn::Combat
