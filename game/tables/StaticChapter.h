#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "tables/StaticTable.h"
#include "tables/TableColumns.h"
#include "tables/TableTypes.h"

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
    // The level with that id; when there is none, the last level of the kind its id implies.
    const Static_Chapter_t* GetChapter(int chapterID) const;
    const Container& GetAllDatas() const { return mDatas; }
    // The level of that kind with the largest id, or null.
    const Static_Chapter_t* GetLastChapter(int levelType) const;
    // The first main-line level of every run of levels sharing a chapter number.
    std::vector<const Static_Chapter_t*> GetChapterLines() const;
    // True once the main line is finished (or has no level).
    bool IsLastChaper(int chapterID) const;
    // Qualities (and intruders) unlocked by the main-line levels before the first one above chapterID.
    std::vector<int32_t> GetUnlockQuality(int chapterID) const;
    std::vector<std::string> GetUnlockIntruder(int chapterID) const;
    QualityType GetNewUnlockQuality(int chapterID) const;
    bool IsNewUnlockQuailty(int chapterID) const;
    // The first main-line level that unlocks the quality; -1 when none.
    int GetUnlockQualityChapter(QualityType qualityType) const;
    // Idle output per hour of one land, and of all levels before landID.
    engine::OrderedMap<std::string, int64_t> GetOnHookGoldRewardOne(int landID) const;
    engine::OrderedMap<std::string, int64_t> GetOnHookGoldReward(int landID) const;
    std::vector<const Static_Chapter_t*> GetAllOccupyChapter() const;
    int GetMaxOccupyChapterID() const;
    // The first land whose PrefaceLevel is chapterID; 0 when none.
    int GetUnlockOccupyChapterID(int chapterID) const;
    int GetMaxOneByOneLevelID() const;

  private:
    const Static_Chapter_t* GetMainLineLevel(int chapterID) const;
    // The last level of the kind in file order, or null.
    const Static_Chapter_t* LastOfKind(BattleType kind) const;
};
