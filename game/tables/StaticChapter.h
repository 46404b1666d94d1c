#pragma once
#include <cstdint>
#include <string>

#include "tables/StaticTable.h"
#include "tables/TableColumns.h"

struct Static_Chapter_t {
    int32_t Chapter = 0;
    int32_t ChapterType = 0;
    int32_t LevelId = 0;
    int32_t Level = 0;
    std::string Name;
    int32_t PrefaceLevel = 0;
    int32_t LevelPosition = 0;
    float FightPower = 0;
    float FightPowerAtk = 0;
    float FightPowerHp = 0;
    int64_t DisplayBattlePower = 0;
    std::string RewardPropType;
    std::string RewardPropNum;
    int32_t ChapterTypeIcon = 0;
    std::string ChapterRewardIcon;
    std::string Restrictions;
    std::string Formation;
    int32_t HeroNum = 0;
    std::string Mantis;
    std::string TalentGroup;
    std::string TalentLevel;
    std::string MantisQuality;
    std::string UnlockIntruder;
    int32_t IntruderLevel = 0;
    std::string UnlockQuality;
    std::string UnlockPrompt;
    std::string OnHookPropType;
    std::string OnHookPropNum;
    std::string BattleGrids;
    int32_t BattleMantisNum = 0;
    int32_t HeroMantisNum = 0;
    int64_t ADGoldReward = 0;
    int64_t ADDiamondReward = 0;
    int64_t ADExpReward = 0;
    int64_t ADSkipTime = 0;
    int32_t Line = 0;
    int32_t LevelMapIcon = 0;

    TABLE_COLUMNS(Chapter, ChapterType, LevelId, Level, Name, PrefaceLevel, LevelPosition, FightPower,
                  FightPowerAtk, FightPowerHp, DisplayBattlePower, RewardPropType, RewardPropNum,
                  ChapterTypeIcon, ChapterRewardIcon, Restrictions, Formation, HeroNum, Mantis, TalentGroup,
                  TalentLevel, MantisQuality, UnlockIntruder, IntruderLevel, UnlockQuality, UnlockPrompt,
                  OnHookPropType, OnHookPropNum, BattleGrids, BattleMantisNum, HeroMantisNum, ADGoldReward,
                  ADDiamondReward, ADExpReward, ADSkipTime, Line, LevelMapIcon)
};

class StaticChapter : public StaticTable<Static_Chapter_t, &Static_Chapter_t::LevelId> {
  public:
    StaticChapter() : StaticTable("Chapter") {}
    //@@LOOKUPS
};
