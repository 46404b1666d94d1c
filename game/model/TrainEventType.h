#pragma once

// What a training event offers; the target mantis matters for AddTalent to UpZiZhi.
enum class TrainEventType : int {
    AddGold = 1,
    AddDiamond = 2,
    AddTalent = 3,
    UpLevelTalent = 4,
    RemoveTalent = 5,
    UpZiZhi = 6,
    AddExp = 7,
    AddDiamondGod = 8,
};
