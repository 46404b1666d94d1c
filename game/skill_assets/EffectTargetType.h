#pragma once

// Who receives the change of a buff record.
enum class EffectTargetType : int {
    Self = 1,
    OneRandomTeammate = 2,
    AllTeammate = 3,
    AllTeammateInRange = 4,
    HeaviestInjuryTeammate = 5,
};
