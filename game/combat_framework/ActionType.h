#pragma once

namespace Vorn::Combat {

// Action kind codes; only Tag, GotoTag and DelayTime have classes of their own (and the wait action
// shares the jump's code).
enum class ActionType {
    Tag = 0,
    GotoTag = 1,
    DelayTime = 2,
    UnitDamge = 3,
    UnitCure = 4,
    AddBuff = 5,
    RemoveBuff = 6,
    PlayAnimation = 7,
    PlayEffect = 8,
    KeepDistance = 9,
    MoveByDirection = 10,
    MoveToPosition = 11,
    MoveToPositionNav = 12,
    MoveToTarget = 13,
    UnitSlide = 14,
    Patrol = 15,
    Attack = 16,
    ReleaseSkill = 17,
    UnitOperationStatus = 18,
    CreateCollider = 19,
    LockBehavior = 20,
    MoveRandom = 21,
    KillUnit = 22,
    DeleteUnit = 23,
    CreateUnit = 24,
    KeepDistanceFeiJian = 25,
};

}  // namespace Vorn::Combat
