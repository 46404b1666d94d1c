#pragma once

// Trigger type of a skill, and the event code handed to a unit's event dispatcher.
enum class EventTriggerBaseType : int {
    None = 0,
    ActiveUseAce = 1,
    LineAttackStart = 2,
    LineAttackEnd = 3,
    LineAttackHurt = 4,
    LineAttackMove = 5,
    OnHurt = 6,
    Dead = 7,
    Always = 8,
    Kill = 9,
    GetItem = 10,
    ActiveUseSkill = 11,
    BattleStart = 12,
    Attack = 13,
    SelfDead = 14,
    EnemyDead = 15,
    CommonDead = 16,
    Crit = 17,
    NotCrit = 18,
    // Upper bound of the codes.
    Max = 10000,
};
