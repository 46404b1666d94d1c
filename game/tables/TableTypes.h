/*
 * Names integer codes, each enum with int beneath it and its values written out, so a cell's
 * number and an enumerator convert both ways by a plain cast. Adding or reordering names leaves
 * stored data alone, while changing a number changes what existing cells mean. Several enums have
 * gaps, so a cast integer may match no enumerator. One enum, StrengthType, also gets a range that
 * generic code can read.
 */
#pragma once
#include "engine/ui/EnumRange.h"

// The kinds that design-table cells hold as integers. Records keep the integers; readers compare
// with these values.

enum class PropType : int {
    None = 0,
    Gold = 1,
    Diamond = 2,
    Exp = 3,
    MantisSoul = 4,
    DiamondGod = 5,
    SkipBreedEgg = 6,
    TimeGold = 101,
    TimeDiamond = 102,
    StatuePart = 300,
    HeroMantisSui = 301,
    RandomMantis = 400,
};

enum class StrengthType : int {
    None = 0,
    Hp = 1,
    Attack = 2,
    OnWarCount = 3,
    Sell = 4,
    OfflineTime = 5,
    BreedSlot = 6,
    TreeHoleSlot = 7,
    DriveAwayEnemyPower = 8,
    UnicornBeetle = 9,
    Snail = 10,
    FoodLimit = 11,
    FoodRecovery = 12,
    GoldDrops = 13,
    MoltCount = 14,
    Butterfly = 15,
    Ladybug = 16,
    Cicada = 17,
};
// The bounds are the first and last enumerators, 0 and 17, with no gap between them. A kind added
// after Cicada lies outside the range until the upper bound here is moved.
template <>
struct engine::EnumRange<StrengthType> : engine::EnumBounds<StrengthType::None, StrengthType::Cicada> {};

enum class TaskKind : int {
    None = 0,
    Daily = 1,
    Week = 2,
    Achievement = 3,
    MainGuide = 4,
    WarOrderDaily = 5,
    WarOrderSeason = 6,
    Sample = 7,
    Library = 8,
    Challenge = 9,
    Account = 10,
};

enum class TaskType : int {
    None = 0,
    GameLevelID = 1,
    BreedOnce = 2,
    SellOnce = 3,
    GamelevelOnce = 4,
    FeedOnce = 5,
    PickUpOnce = 6,
    DefeatOnce = 7,
    SampleCount = 8,
    StrengthUpLevelID = 9,
    StrengthUpLevelOnce = 10,
    AdsOnce = 11,
    OnHookOnce = 12,
    HasQualityMantisCount = 13,
    HasHeroManitsLvCount = 14,
    StrengthMantisTalentCount = 15,
    OpenDardCardCount = 16,
    FinishSpecimentCount = 17,
    DoingSpecimentCount = 18,
    FinishedSanYuanCount = 19,
    GetButterflyExpCount = 20,
    TalentInheritCount = 21,
    OneByOnePassChapter = 22,
    OccupyChapter = 23,
};

// The kind of a campaign level ("Chapter" column ChapterType).
enum class BattleType : int { Level = 0, Occupy = 1, OneByOne = 2 };

// None is -1 because 0 is already PuTong: a zeroed integer reads as PuTong, not as no kind.
enum class MantisKind : int { None = -1, PuTong = 0, Zhen = 1, Yi = 2, Shen = 10 };

enum class MantisReleaseType : int { None = 0, Breed = 1, Evolution = 2, Reward = 10 };

enum class QualityType : int {
    None = 0,
    Quality100 = 100,
    Quality101 = 101,
    Quality102 = 102,
    Quality103 = 103,
    Quality104 = 104,
    Quality105 = 105,
    Quality106 = 106,
    Quality107 = 107,
};

enum class MantisCareerType : int { None = 0, Warrior = 1, Guard = 2, Shooter = 3 };

enum class MantisPartType : int { None = 0, Head = 1, Claw = 2, Body = 3, Wing = 4 };

// Line-up restriction codes: career + 100 for normal mantises, career + 200 for heroes.
enum class RestrictionType : int {
    // With Guard as career 2, NormalShield is 2 + 100 = 102 and HeroShield is 2 + 200 = 202.
    None = 0,
    NormalCombat = 101,
    NormalShield = 102,
    NormalFar = 103,
    HeroCombat = 201,
    HeroShield = 202,
    HeroFar = 203,
};
