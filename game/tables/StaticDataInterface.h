#pragma once
#include <functional>
#include <string>

#include "tables/CSVReader.h"
#include "tables/StaticAdsCountReward.h"
#include "tables/StaticCareerAttrTemplate.h"
#include "tables/StaticChapter.h"
#include "tables/StaticChapterParagraph.h"
#include "tables/StaticConfig.h"
#include "tables/StaticDrawCard.h"
#include "tables/StaticDrawCardList.h"
#include "tables/StaticEnemy.h"
#include "tables/StaticFormation.h"
#include "tables/StaticGuide.h"
#include "tables/StaticIntruder.h"
#include "tables/StaticIntruderLevel.h"
#include "tables/StaticMantisBodyParts.h"
#include "tables/StaticMantisBreed.h"
#include "tables/StaticMantisEgg.h"
#include "tables/StaticMantisEvent.h"
#include "tables/StaticMantisGrows.h"
#include "tables/StaticMantisHero.h"
#include "tables/StaticMantisHeroLevel.h"
#include "tables/StaticMantisHeroStar.h"
#include "tables/StaticMantisType.h"
#include "tables/StaticMiniGameSanXian.h"
#include "tables/StaticProp.h"
#include "tables/StaticPublicAttribute.h"
#include "tables/StaticQuality.h"
#include "tables/StaticRestrictions.h"
#include "tables/StaticSevenDayTaskReward.h"
#include "tables/StaticSignIn.h"
#include "tables/StaticStrengthenLevel.h"
#include "tables/StaticTalent.h"
#include "tables/StaticTalentGroup.h"
#include "tables/StaticTask.h"
#include "tables/StaticUnlock.h"

// Owns the 33 design tables, loads them once at start-up and hands them to every reader. The
// table objects exist (empty) from the start and are never replaced.
class StaticDataInterface {
  public:
    // Gives the text of a table asset such as "CSV/Chapter", or an empty text when there is none.
    using TextSource = std::function<std::string(const std::string& assetPath)>;
    // Gives the table folder of the player's A/B group ("CSV", or "CSV_" and the group's name).
    using FolderSource = std::function<std::string()>;

    static StaticConfig Configs;
    static StaticGuide Guide;
    static StaticProp Props;
    static StaticStrengthenLevel StrengthenLevel;
    static StaticTask Task;
    static StaticChapter Chapter;
    static StaticMantisBodyParts MantisBodyParts;
    static StaticMantisEgg ManTisEgg;
    static StaticMantisType MantisType;
    static StaticQuality Quality;
    static StaticCareerAttrTemplate CareerAttrTemplate;
    static StaticSignIn SignIn;
    static StaticSevenDayTaskReward SevenDayTaskReward;
    static StaticTalent Talent;
    static StaticFormation Formation;
    static StaticIntruder Intruder;
    static StaticIntruderLevel IntruderLevel;
    static StaticAdsCountReward AdsCountReward;
    static StaticEnemy Enemy;
    static StaticUnlock Unlock;
    static StaticMantisBreed MantisBreed;
    static StaticMantisEvent MantisEvent;
    static StaticChapterParagraph ChapterParagraph;
    static StaticTalentGroup TalentGroup;
    static StaticPublicAttribute PublicAttribute;
    static StaticMantisHero MantisHero;
    static StaticMantisHeroLevel MantisHeroLevel;
    static StaticMantisHeroStar MantisHeroStar;
    static StaticDrawCard DrawCard;
    static StaticMiniGameSanXian MiniGameSanXian;
    static StaticMantisGrows MantisGrows;
    static StaticDrawCardList DrawCardList;
    static StaticRestrictions Restrictions;

    static void PreInit() {}
    // Loads every table in the fixed order. A broken file, or a table without rows (missing or empty
    // file, every row skipped; the guide table excepted), throws TableDataError; every table is then
    // emptied again, so nothing half-loaded is ever read.
    static void Init();
    static void Deinit() {}
    // Reads one table: from the group's folder, else from "CSV".
    static CSVReader LoadCSV(const std::string& csvName);

    static void SetTextSource(TextSource source);
    static void SetFolderSource(FolderSource folder);

    // Calls visit on every table object, in load order.
    template <class Visitor>
    static void ForEachTable(Visitor&& visit) {
        visit(Configs);
        visit(Guide);
        visit(Props);
        visit(StrengthenLevel);
        visit(Task);
        visit(Chapter);
        visit(MantisBodyParts);
        visit(ManTisEgg);
        visit(MantisType);
        visit(Quality);
        visit(CareerAttrTemplate);
        visit(SignIn);
        visit(SevenDayTaskReward);
        visit(Talent);
        visit(Formation);
        visit(Intruder);
        visit(IntruderLevel);
        visit(AdsCountReward);
        visit(Enemy);
        visit(Unlock);
        visit(MantisBreed);
        visit(MantisEvent);
        visit(ChapterParagraph);
        visit(TalentGroup);
        visit(PublicAttribute);
        visit(MantisHero);
        visit(MantisHeroLevel);
        visit(MantisHeroStar);
        visit(DrawCard);
        visit(MiniGameSanXian);
        visit(MantisGrows);
        visit(DrawCardList);
        visit(Restrictions);
    }
};
