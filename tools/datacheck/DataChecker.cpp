/*
 * Loads a folder of design tables into StaticDataInterface and returns a text line for each
 * finding; an empty list means the tables passed. CheckFolder works in two stages: while loading
 * it gathers logged errors, exceptions and missing columns, and if there are none, CheckLoaded
 * runs the rules over the loaded tables. The rules are free functions that append to one Checks
 * object and go on after a finding. They read the static tables directly, so a load must come
 * first. CheckConfig leads, because later rules read its settings without handling bad ones.
 */
#include "DataChecker.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "TableFileSource.h"
#include "battle/manager/BattleManager.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Log.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/TrainEventType.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "screens/campaign/LineCtr.h"
#include "tables/CellParser.h"
#include "tables/StaticDataInterface.h"
#include "tables/TableTypes.h"

namespace {

using SDI = StaticDataInterface;
using Problems = std::vector<std::string>;

// Splits a list cell at its semicolons: "Mantis1;Mantis4" gives two entries.
std::vector<std::string> List(const std::string& cell) {
    return Utils::ParseStrings(cell, ';');
}

// Collects findings for the rule functions, which share one object by reference. A failed rule
// adds a line and the run goes on, so one pass can report many problems. It also means that a
// failed Require does not protect the code after it: callers test pointers and indexes themselves
// before using them.
class Checks {
  public:
    // In the order the rules ran; empty as long as no rule has failed.
    Problems problems;

    // The text is built by the caller before the call, even when ok is true, so it must not read
    // through a pointer that the condition has just found to be null.
    void Require(bool ok, const std::string& what) {
        if (!ok) problems.push_back(what);
    }
    void Prop(const std::string& id, const std::string& where) {
        Require(SDI::Props.GetProps(id) != nullptr, where + ": prop \"" + id + "\" does not exist");
    }
    void Talent(const std::string& id, const std::string& where) {
        Require(SDI::Talent.GetTalentByID(id) != nullptr, where + ": talent \"" + id + "\" does not exist");
    }
    void Species(const std::string& id, const std::string& where) {
        Require(SDI::MantisType.GetMantisType(id) != nullptr,
                where + ": mantis type \"" + id + "\" does not exist");
    }
    // Lists matched by position must have one length.
    void SameLength(const std::vector<std::string>& cells, const std::string& where) {
        // Each cell is measured against the first, so "a;b" with "1" is one problem (1 entry
        // against 2). With no cells the loop does not run and cells[0] is not touched.
        for (const std::string& cell : cells)
            Require(List(cell).size() == List(cells[0]).size(), where + ": parallel lists differ in length");
    }
    // Ids and amounts of goods: same length, props exist, amounts are whole numbers.
    void Goods(const std::string& ids, const std::string& amounts, const std::string& where) {
        // The three checks are independent: a difference in length does not stop the ids and
        // amounts from being looked at one by one.
        SameLength({ids, amounts}, where);
        for (const std::string& id : List(ids)) Prop(id, where);
        // The sign is left open here, because upgrade costs are negative amounts; a caller that
        // needs a sign checks it itself, as CheckUpgrades does.
        for (const std::string& amount : List(amounts))
            Require(CellParser::Long(amount).has_value(),
                    where + ": amount \"" + amount + "\" is not a whole number");
    }
    // Checks a list of draw weights. "0;3;1" passes with a sum of 4, while "0;0" has valid pieces
    // but leaves nothing to draw.
    void Weights(const std::string& cell, const std::string& where) {
        int64_t sum = 0;
        for (const std::string& piece : List(cell)) {
            const auto w = CellParser::Int(piece);
            Require(w && *w >= 0, where + ": weight \"" + piece + "\" is not a non-negative integer");
            // A piece that is no integer counts as 0 after being reported. A negative one is added
            // as it stands, so "-5;3" gives two lines: one for the piece and one for the sum of
            // -2. The 64-bit sum leaves room for adding many int weights.
            sum += w.value_or(0);
        }
        Require(sum > 0, where + ": weights have no positive sum");
    }
};

// Gives the common start of a finding, such as Task "MainTask2", which the tests match by text.
std::string Where(const std::string& table, const std::string& key) {
    return table + " \"" + key + "\"";
}

// Every column of the record is in the file's header.
void CheckColumns(Checks& c) {
    // Goes back to the raw file of each table, because the header names are needed and not the
    // loaded records.
    SDI::ForEachTable([&](auto& table) {
        const CSVReader reader = SDI::LoadCSV(table.FileName());
        c.Require(reader.GetHeaderLine() > 0, table.FileName() + ": file missing or without header");
        // Without a header each column would be reported as missing too; the line above already
        // says enough.
        if (reader.GetHeaderLine() == 0) return;
        // A default record serves just to list the columns its type reads. VisitColumns hands over
        // each column name with the matching field, and the field is ignored.
        typename std::remove_reference_t<decltype(table)>::RecordType probe{};
        probe.VisitColumns([&](const char* column, auto&) {
            const auto& names = reader.mNameStr;
            c.Require(std::find(names.begin(), names.end(), column) != names.end(),
                      reader.GetFileName() + ": column \"" + column + "\" missing");
        });
    });
}

// The farm's hunger values are signed amounts added as they stand, the drain per minute. A full
// mantis that idles (about three fun visits a minute, each restoring as food does) must fall to the
// fixed "needs eating" mark of 500 within six minutes, and one food must outweigh the drain of an
// eating trip of about 10 s.
void CheckHunger(Checks& c, const StaticConfig& cfg) {
    // With a drain of -400, food 100 and a maximum of 1000 the rules below hold: idling changes
    // hunger by -400 + 300 = -100 a minute, so the 500 down to the mark take 5 minutes, and 100
    // exceeds 400 / 6.
    const float drain = cfg.GetFloatDataById("HungerTimeDecrease");
    const float food = cfg.GetFloatDataById("HungerFoodRecover");
    const float breed = cfg.GetFloatDataById("HungerBreedDecrease");
    const float max = cfg.GetFloatDataById("MaxHunger");
    c.Require(drain < 0, "Config \"HungerTimeDecrease\": must be negative (a drain per minute)");
    c.Require(food > 0, "Config \"HungerFoodRecover\": must be positive");
    c.Require(breed <= 0, "Config \"HungerBreedDecrease\": must not be positive");
    c.Require(max > 500, "Config \"MaxHunger\": must lie above the eating mark 500");
    const float idleChange = drain + 3 * food;
    // The first half must hold before the second means anything: with a change of 0 or more the
    // mantis never reaches the mark, however small the distance is.
    c.Require(
        idleChange < 0 && max - 500 <= 6 * -idleChange,
        "Config \"HungerTimeDecrease\": an idle mantis does not reach the eating mark within 6 minutes");
    // Ten seconds are a sixth of a minute, and drain is negative, hence -drain / 6. At a drain of
    // -400 a food value of 60 fails against 66.7.
    c.Require(food > -drain / 6,
              "Config \"HungerFoodRecover\": one food does not outweigh an eating trip's drain");
}

// Once intrusions are open the farm sends one of the chapter's unlocked intruders, with hit points
// from the chapter's IntruderLevel row: every main-line level past the gate needs both.
void CheckIntruders(Checks& c) {
    const Static_Unlock_t* gate = SDI::Unlock.GetUnlockValue("IntruderUnlock");
    // A missing gate is reported by CheckUnlock, so nothing is added here.
    if (!gate) return;
    const int open = Utils::IntParseByString(gate->Parameter);
    for (const auto& [id, level] : SDI::Chapter.GetAllDatas()) {
        // The gate level itself is still exempt: with a gate of 2, levels 1 and 2 are skipped and
        // level 3 is the first that needs intruders.
        if (level.ChapterType != static_cast<int>(BattleType::Level) || level.LevelId <= open) continue;
        const std::string where = Where("Chapter", std::to_string(id));
        const std::vector<std::string> intruders = SDI::Chapter.GetUnlockIntruder(level.LevelId);
        c.Require(!intruders.empty(), where + ": intrusions are open but no intruder is unlocked");
        for (const std::string& key : intruders)
            c.Require(SDI::Intruder.GetIntruder(key) != nullptr,
                      where + ": intruder \"" + key + "\" does not exist");
        // This table is looked up by text, so the level's number is converted first.
        c.Require(SDI::IntruderLevel.GetIntruderLevel(std::to_string(level.IntruderLevel)) != nullptr,
                  where + ": IntruderLevel " + std::to_string(level.IntruderLevel) + " has no row");
    }
}

// Works in two steps. First each listed key is read with the getter of its type, and failures are
// collected; then, if none failed, the values are compared with each other and with other tables.
void CheckConfig(Checks& c) {
    const StaticConfig& cfg = SDI::Configs;
    // Tries each key on its own, so one bad cell does not hide the next. A getter that throws has
    // its message taken over as the finding, which is how "3.99" for StartGold is reported as no
    // 64-bit integer.
    auto typed = [&](const std::vector<std::string>& keys,
                     const std::function<void(const std::string&)>& read) {
        for (const std::string& key : keys) {
            // The read below is tried even when the key is missing, so one absent key can give two
            // lines.
            c.Require(cfg.Find(key) != nullptr, "Config: key \"" + key + "\" missing");
            try {
                read(key);
            } catch (const std::exception& e) {
                c.Require(false, e.what());
            }
        }
    };
    typed({"BuWenDingBreedMantis1", "EventPointMax", "Guide_TunShi", "IntruderTime", "StartMantis1",
           "StartMantis2", "StartStatueIDs"},
          [&](const std::string& k) { cfg.GetDataById(k); });
    typed({"ADDiamondInadequateCount",
           "ADExpInadequateCount",
           "ADGoldInadequateCount",
           "ADRedeemMantisCount",
           "ADRewardDiamond",
           "ADRewardGold",
           "ADSkipTimeInadequateCount",
           "ADSpecimenCount",
           "BreedSceneGoldCount",
           "CardDrawMaxCount",
           "EventMaxCount",
           "EventPointCD",
           "EventPointMax",
           "EventTriggerCD",
           "FirstEggTime",
           "MantisMoltTalentLevel",
           "MinTimeReceiveOnhookReward",
           "SanXianCount",
           "SanXianMaxADCount",
           "StartGameLevelID",
           "TalentMaxLevel",
           "WarehouseCap"},
          [&](const std::string& k) { cfg.GetIntDataById(k); });
    typed({"ADHeroSkillLevelWeight", "HeroSkillLevel", "HeroSkillLevelWeight"},
          [&](const std::string& k) { cfg.GetIntArrayDataById(k); });
    typed({"ADAptitudeEggCD", "ADEvolveEggCD", "ADRewardTime", "ADSkipTimeInadequate", "ButterflyOutputTime",
           "CardDrawCDTime", "FreeSkipTime", "HelperMaxTime", "StartGold"},
          [&](const std::string& k) { cfg.GetLongDataById(k); });
    typed({"HelperSingleTime"}, [&](const std::string& k) { cfg.GetLongArrayDataById(k); });
    // Some keys stand in two groups and must satisfy both reads: BreedSceneGoldCount as int and
    // float, FreeSkipTime as long and float, EventPointMax as text and int. A fraction in one of
    // them would pass as a float and still be reported by the whole-number read.
    typed({"ADAptitudeEggPR",
           "ADAptitudeEggPRLayering",
           "ADDiamondInadequate",
           "ADEvolveEggPR",
           "ADEvolveEggPRLayering",
           "ADExpInadequate",
           "ADGoldInadequate",
           "ADHeroLookPower",
           "ATKAptitudeRatio",
           "BasePickTime",
           "BreedSceneGoldCount",
           "BreedSceneGoldRatio",
           "BuWenDingBreedMantis1AddedAptitude",
           "FirstMantisAddedAptitude",
           "FreeSkipTime",
           "HungerBreedDecrease",
           "HungerFoodRecover",
           "HungerTimeDecrease",
           "MaxHunger",
           "QualityAddition",
           "SceneGoldImpairment",
           "TalentInheritProbability"},
          [&](const std::string& k) { cfg.GetFloatDataById(k); });
    typed({"GrowsPowerBonus", "MantisUnitsAddition", "TalentPowerBonus"},
          [&](const std::string& k) { cfg.GetFloatArrayDataById(k); });
    // From here on the getters are called without a try, and CheckLoaded has none either, so a bad
    // value would throw out of the whole check.
    if (!c.problems.empty()) return;

    for (const char* key : {"StartMantis1", "StartMantis2", "Guide_TunShi", "BuWenDingBreedMantis1"})
        c.Species(cfg.GetDataById(key), std::string("Config \"") + key + "\"");
    // Takes in any key that starts with BreedMantis, so a new one is covered without a change
    // here. An empty value is allowed. BuWenDingBreedMantis1 does not start that way and is named
    // in the list above.
    for (const auto& [key, row] : cfg.Rows())
        if (key.rfind("BreedMantis", 0) == 0 && !row.Value.empty())
            c.Species(row.Value, Where("Config", key));
    for (const std::string& id : cfg.GetStringArrayDataById("StartStatueIDs"))
        c.Prop(id, "Config \"StartStatueIDs\"");
    // Was read as plain text above, so its shape is checked here: exactly two entries, both
    // numbers.
    const std::vector<std::string> intruderTime = cfg.GetStringArrayDataById("IntruderTime");
    c.Require(
        intruderTime.size() == 2 && CellParser::Float(intruderTime[0]) && CellParser::Float(intruderTime[1]),
        "Config \"IntruderTime\": needs two numbers");
    const int goldCount = cfg.GetIntDataById("BreedSceneGoldCount");
    c.Require(goldCount >= 1 && goldCount <= 60, "Config \"BreedSceneGoldCount\": must lie in 1 to 60");
    CheckHunger(c, cfg);
    c.Require(!cfg.GetLongArrayDataById("HelperSingleTime").empty(), "Config \"HelperSingleTime\": empty");
    // Each talent level up to the highest needs its own entry: with a TalentMaxLevel of 5 a list
    // of 4 fails, and a longer list is fine.
    c.Require(static_cast<int>(cfg.GetFloatArrayDataById("TalentPowerBonus").size()) >=
                  cfg.GetIntDataById("TalentMaxLevel"),
              "Config \"TalentPowerBonus\": shorter than the highest talent level");
    c.Require(cfg.GetFloatArrayDataById("GrowsPowerBonus").size() >= 2,
              "Config \"GrowsPowerBonus\": needs 2 entries");
    // The levels and the two weight lists belong together by position, so the three must be
    // equally long and not empty.
    const size_t levels = cfg.GetIntArrayDataById("HeroSkillLevel").size();
    c.Require(levels > 0 && cfg.GetIntArrayDataById("HeroSkillLevelWeight").size() == levels &&
                  cfg.GetIntArrayDataById("ADHeroSkillLevelWeight").size() == levels,
              "Config \"HeroSkillLevel\": the level and weight lists differ in length");
    c.Require(SDI::Chapter.GetAllDatas().contains(cfg.GetIntDataById("StartGameLevelID")),
              "Config \"StartGameLevelID\": no such level");
}

// Checks that the listed unlock keys exist, then the rows themselves and the guide cells that
// refer to them.
void CheckUnlock(Checks& c) {
    for (const char* key : {"ADDiamondInsufficient",
                            "ADExpInsufficient",
                            "ADGoldInsufficient",
                            "AutoBreed",
                            "BreedAssistantUnlock",
                            "BreedSoftBoot",
                            "ButterflyUnlock",
                            "CombatSpeed",
                            "DailyTaskUnlock",
                            "DoubleEggAptitude",
                            "DoubleEggEvolve",
                            "DuelUnlock",
                            "EatTalentUnlock",
                            "FeedUnlock",
                            "HandbookUnlock",
                            "HerbariumUnlock",
                            "HeroMantisUnlock",
                            "IntruderUnlock",
                            "JiShiUnlock",
                            "LevelThriceReward",
                            "LevelUpUnlock",
                            "MantisListUnlock",
                            "MilestoneUnlock",
                            "MysteryCocoonUnlock",
                            "OccupyUnlock",
                            "OfflineRewardsUnlock",
                            "QuickBatchSale",
                            "QuickSale",
                            "SanXianUnlock",
                            "SignInUnlock",
                            "SkipBreedEggAds",
                            "SnailUnlock",
                            "SoftBoot",
                            "ToadUnlock",
                            "TrainEventUnlock",
                            "TreeHolesUnlock",
                            "UnicornFairyUnlock"})
        c.Require(SDI::Unlock.GetUnlockValue(key) != nullptr,
                  std::string("Unlock: key \"") + key + "\" missing");
    // The tab keys follow from the upgrade table: each PageType in use needs
    // StrengthenLevelTab_<page>, so a row on page 4 requires StrengthenLevelTab_4. The set asks
    // for each page once, however many rows it has.
    std::set<int> pages;
    for (const Static_StrengthenLevel_t& row : SDI::StrengthenLevel.GetAllStrengthData())
        pages.insert(row.PageType);
    for (int page : pages) {
        const std::string key = "StrengthenLevelTab_" + std::to_string(page);
        c.Require(SDI::Unlock.GetUnlockValue(key) != nullptr, "Unlock: key \"" + key + "\" missing");
    }
    // CheckIntruders parses the Parameter of IntruderUnlock as an int and relies on this rule to
    // report text that is no number.
    for (const auto& [key, row] : SDI::Unlock.Rows())
        c.Require(Utils::IsNumeric(row.Parameter), Where("Unlock", key) + ": Parameter is not a chapter id");
    const int startGroup = SDI::Guide.GetStartGuideGroupID();
    // The group id comes from the guide table's own code, not from the rows, so a table with just
    // its header lines fails here.
    c.Require(!SDI::Guide.GetGuideGroup(startGroup).empty(),
              "Guide: the start guide group " + std::to_string(startGroup) + " has no steps");
    // An empty OpenMod is allowed; any other text must be an existing unlock key.
    for (const auto& [id, step] : SDI::Guide.mDatas)
        c.Require(step.OpenMod.empty() || SDI::Unlock.GetUnlockValue(step.OpenMod),
                  Where("Guide", id) + ": OpenMod names no unlock key");
}

// A formula is matched by text (a parent id found anywhere in the list), so no other species id may
// occur inside the list, as "Mantis1" does inside "Mantis17".
void FormulaTextNamesOnlyItsParents(Checks& c, const std::string& formula, const std::string& at) {
    // For "Mantis17;Mantis4" the parents are those two ids. "Mantis1" occurs in the text but is
    // not among them, so it is reported, while "Mantis17" and "Mantis4" are found both ways and
    // pass.
    const std::vector<std::string> parents = List(formula);
    for (const auto& [id, type] : SDI::MantisType.mDatas) {
        // Searches the whole cell and not its entries, to hit the same accidental matches as a
        // text search would.
        const bool inText = formula.find(id) != std::string::npos;
        const bool isParent = std::find(parents.begin(), parents.end(), id) != parents.end();
        c.Require(!inText || isParent, at + ": formula text \"" + formula + "\" contains the id \"" + id +
                                           "\" of a species that is not a parent");
    }
}

// Each group's steps count 1, 2, 3 ... without gaps and its first row can open it; the groups and
// chapters a step names exist, and no step waits for its own group.
void CheckGuide(Checks& c) {
    // For each group, the step indexes in ascending order and the first row met. The row pointers
    // lead into the loaded table, so it must not be reloaded while they are in use.
    std::map<int, std::set<int>> groups;
    std::map<int, const Static_Guide_t*> firstRows;
    for (const auto& [id, step] : SDI::Guide.mDatas) {
        groups[step.ID].insert(step.Index);
        // try_emplace keeps the row already stored, so later rows of the group do not replace its
        // opening row.
        firstRows.try_emplace(step.ID, &step);
    }
    for (const auto& [group, indexes] : groups) {
        // The set holds distinct, sorted values, so a smallest of 1 and a largest equal to the
        // count leave no room for a gap: {1, 3} ends at 3 but has 2 entries. No group's set is
        // empty, since a group is created by inserting an index.
        const bool numbered = *indexes.begin() == 1 && *indexes.rbegin() == static_cast<int>(indexes.size());
        c.Require(numbered, "Guide: group " + std::to_string(group) + " is not numbered from 1 without gaps");
        const Static_Guide_t& first = *firstRows.at(group);
        // Is silent for a group with bad numbering, so one mistake gives one line. A group may
        // open with a later step if that step is a begin step.
        c.Require(!numbered || first.Index == 1 || first.IsBegin,
                  "Guide: group " + std::to_string(group) + " opens with " + first.GuideID +
                      ", neither its step 1 nor a begin step");
    }
    const auto& chapters = SDI::Chapter.GetAllDatas();
    // Needs a second pass, because a step may name a group whose rows come further down, and
    // groups is complete just after the first.
    for (const auto& [id, step] : SDI::Guide.mDatas) {
        const std::string at = Where("Guide", id);
        c.Require(step.RequireGuideGroupID != step.ID, at + ": RequireGuideGroupID names its own group");
        // 0 stands for no requirement, here and in the three cells below.
        c.Require(step.RequireGuideGroupID == 0 || groups.contains(step.RequireGuideGroupID),
                  at + ": RequireGuideGroupID names no group");
        c.Require(step.SkipGuideGroupID == 0 || groups.contains(step.SkipGuideGroupID),
                  at + ": SkipGuideGroupID names no group");
        c.Require(step.RequireStage == 0 || chapters.contains(step.RequireStage),
                  at + ": RequireStage names no chapter");
        c.Require(step.SkipStageID == 0 || chapters.contains(step.SkipStageID),
                  at + ": SkipStageID names no chapter");
    }
}

void CheckMantises(Checks& c) {
    // SpecialUnits is an index into this list, so with 3 factors the values 0 to 2 are valid.
    const size_t kinds = SDI::Configs.GetFloatArrayDataById("MantisUnitsAddition").size();
    // This id must exist even if no table cell refers to it.
    c.Species("Mantis1", "MantisType");
    for (const auto& [id, type] : SDI::MantisType.mDatas) {
        const std::string at = Where("MantisType", id);
        // Pairs each accessory cell with the position its part must have, so a claw entered in the
        // head cell is reported although the part itself exists.
        const std::pair<const std::string*, MantisPartType> parts[] = {
            {&type.AccessoryHead, MantisPartType::Head},
            {&type.AccessoryClaw, MantisPartType::Claw},
            {&type.AccessoryBody, MantisPartType::Body}};
        for (const auto& [part, position] : parts) {
            const Static_MantisBodyParts_t* row = SDI::MantisBodyParts.GetMantisPart(*part);
            c.Require(row && row->Position == static_cast<int>(position),
                      at + ": body part \"" + *part + "\" missing");
        }
        c.Require(SDI::Quality.GetQuality(type.Quality) != nullptr, at + ": quality has no row");
        c.Require(SDI::CareerAttrTemplate.GetCareerAttrTemplate(type.CareerTendency) != nullptr,
                  at + ": career");
        c.Require(type.SpecialUnits >= 0 && static_cast<size_t>(type.SpecialUnits) < kinds,
                  at + ": SpecialUnits beyond Config \"MantisUnitsAddition\"");
        // Sale, specimen and handbook goods are separate pairs of id and amount lists; the last
        // part of the text tells which pair is wrong.
        c.Goods(type.SellProp, type.PropValue, at + " sale");
        c.Goods(type.RewardProp, type.RewardPropNum, at + " specimen reward");
        c.Goods(type.RewardIDs, type.RewardCount, at + " handbook reward");
        c.SameLength({type.GoodsType, type.RewardIDs}, at + " handbook reward");
        c.SameLength({type.UniqueTalent, type.UniqueTalentLevel}, at + " unique talents");
        for (const std::string& t : List(type.UniqueTalent)) c.Talent(t, at);
        if (!type.SuperSkill.empty()) c.Talent(type.SuperSkill, at + " SuperSkill");
        c.Require(List(type.SpecimenAttrType).size() == 4 && List(type.SpecimenAttrValue).size() == 4,
                  at + ": specimen lists need 4 entries (head, claw, body, whole)");
        c.SameLength({type.SampleAddAttributyeType, type.SampleAddAttributyeValue}, at + " handbook bonus");
        // A species without a formula ends here, so rules for each species must stand above this
        // line; those below apply to bred species.
        if (type.EvolveSourceMantis.empty()) continue;
        c.Require(List(type.EvolveSourceMantis).size() == 2, at + ": a formula names exactly two parents");
        for (const std::string& parent : List(type.EvolveSourceMantis)) c.Species(parent, at + " formula");
        FormulaTextNamesOnlyItsParents(c, type.EvolveSourceMantis, at);
    }
    for (const auto& [id, part] : SDI::MantisBodyParts.mDatas)
        c.Goods(part.SellProp, part.PropValue, Where("MantisBodyParts", id));
}

// Covers the qualities 100 to 107 one by one, then each MantisBreed row on its own.
void CheckQualityAndBreeding(Checks& c) {
    for (int q = 100; q <= 107; ++q) {
        const std::string at = "quality " + std::to_string(q);
        const Static_Quality_t* row = SDI::Quality.GetQuality(q);
        c.Require(row != nullptr, at + ": no Quality row");
        c.Require(SDI::ManTisEgg.GetMantisEgg(q) != nullptr, at + ": no MantisEgg row");
        c.Require(
            !SDI::MantisType.GetMantisTypeByQuality(q, MantisKind::None, MantisReleaseType::Breed).empty(),
            at + ": no species can be bred");
        // A missing row was reported above; the rules below read its values.
        if (!row) continue;
        const std::vector<float> appraise = Utils::ParseFloatStrings(row->QualityAppraise, ';');
        // Equal neighbours pass, since is_sorted rejects a falling step alone: "1;2;2" is accepted
        // and "1;3;2" is not.
        c.Require(!appraise.empty() && std::is_sorted(appraise.begin(), appraise.end()),
                  at + ": QualityAppraise must rise");
        c.Require(row->LastAptitudeMax > row->QualityAptitude, at + ": no aptitude room");
        // Example: with a maximum of 450 and an aptitude of 300, 150 are left, so a minimum of 149
        // passes and 150 fails.
        c.Require(row->LastAptitudeMin < row->LastAptitudeMax - row->QualityAptitude,
                  at + ": LastAptitudeMin must lie below LastAptitudeMax - QualityAptitude");
        // Each entry of QualityAppraise is one grade, counted from 0: four entries require
        // MantisBreed rows for grades 0 to 3.
        for (int grade = 0; grade < static_cast<int>(appraise.size()); ++grade) {
            const Static_MantisBreed_t* breed = SDI::MantisBreed.GetBreed(q, grade);
            // Compares the row's own quality and grade as well, so a row found under this lookup
            // but filled in for another pair does not count.
            c.Require(breed && breed->QualityLevel == q && breed->FlairInterval == grade,
                      at + " grade " + std::to_string(grade) + ": no MantisBreed row");
        }
    }
    for (const auto& [key, breed] : SDI::MantisBreed.mDatas) {
        const std::string at = "MantisBreed " + std::to_string(key);
        c.SameLength({breed.Quality, breed.QualityWeigh}, at + " qualities");
        c.Weights(breed.QualityWeigh, at + " QualityWeigh");
        c.Weights(breed.FlairIntervalWeight, at + " FlairIntervalWeight");
        c.Weights(breed.ADAptitudeEggWeight, at + " ADAptitudeEggWeight");
        c.Weights(breed.VarietyQuality, at + " VarietyQuality");
        // Three weights need four FlairUp entries. Both weight lists are held against the same
        // FlairUp, so they must also be equally long.
        const size_t steps = List(breed.FlairUp).size();
        c.Require(steps == List(breed.FlairIntervalWeight).size() + 1 &&
                      steps == List(breed.ADAptitudeEggWeight).size() + 1,
                  at + ": FlairUp needs one entry more than its weight lists");
        // 99 is accepted here, although the loop above asks for quality rows from 100 on.
        for (int q : Utils::ParseIntStrings(breed.Quality, ';'))
            c.Require(q >= 99 && q <= 107, at + ": bad quality");
        // The position in VarietyQuality is the kind, so the list may be shorter than the list of
        // factors but not longer.
        c.Require(List(breed.VarietyQuality).size() <=
                      SDI::Configs.GetFloatArrayDataById("MantisUnitsAddition").size(),
                  at + ": VarietyQuality names a kind without a factor");
    }
}

// Checks the heroes' references, then the level and star tables, the draw pool and the fixed
// draws.
void CheckHeroes(Checks& c) {
    for (const auto& [id, hero] : SDI::MantisHero.mDatas) {
        const std::string at = Where("MantisHero", id);
        c.Prop(hero.SkillUpMaterial, at);
        c.Prop(hero.StarUpMaterial, at);
        c.Talent(hero.SuperSkill, at);
        c.Require(hero.Quality >= 1 && hero.Quality <= 4, at + ": hero quality must lie in 1 to 4");
        // Hero qualities run the other way from goods qualities: a hero's frame is 104 - its quality,
        // and its shards show the same frame.
        const Static_Prop_t* shard = SDI::Props.GetProps(hero.StarUpMaterial);
        // A shard that does not exist passes here, as Prop has reported it already. A hero of
        // quality 4 needs a shard of quality 100, one of quality 1 a shard of 103.
        c.Require(!shard || shard->Quality == 104 - hero.Quality,
                  at + ": star material \"" + hero.StarUpMaterial + "\" needs goods quality " +
                      std::to_string(104 - hero.Quality) + ", the frame of its hero");
        c.Require(SDI::CareerAttrTemplate.GetCareerAttrTemplate(hero.CareerTendency) != nullptr,
                  at + ": career");
    }
    int expected = 1;
    // expected moves on by one for each row, matching or not. After a gap the later rows are
    // reported too: 1, 2, 4, 5 gives two lines, for 4 against 3 and 5 against 4.
    for (const auto& [level, row] : SDI::MantisHeroLevel.mDatas)
        c.Require(level == expected++, "MantisHeroLevel: levels must run 1, 2, 3, ...");
    expected = 1;
    for (const auto& [star, row] : SDI::MantisHeroStar.mDatas)
        c.Require(star == expected++, "MantisHeroStar: stars must run 1, 2, ...");
    const Static_DrawCard_t* pool = SDI::DrawCard.GetDrawCardData(1);
    c.Require(pool != nullptr, "DrawCard: pool 1 missing");
    if (pool) {
        // The five cells describe the same hero qualities by position.
        c.SameLength({pool->HeroQuality, pool->HeroQualityProbability, pool->IncrementalPrefaceNum,
                      pool->IncrementalProbability, pool->Floors},
                     "DrawCard 1 hero lists");
        // The hero picked at random does not matter; null means the pool offers a quality from
        // which no hero can be drawn.
        for (int q : Utils::ParseIntStrings(pool->HeroQuality, ';'))
            c.Require(SDI::MantisHero.GetRandomMantisHeroByQuality(q) != nullptr,
                      "DrawCard 1: no drawable hero of quality " + std::to_string(q));
        c.Goods(pool->Prop, pool->PropNum, "DrawCard 1 props");
        c.SameLength({pool->Prop, pool->PropWeight}, "DrawCard 1 props");
        c.Weights(pool->PropWeight, "DrawCard 1 PropWeight");
        c.Goods(pool->MoneyProp, pool->Price, "DrawCard 1 price");
    }
    // "-1" is accepted in place of a hero id.
    for (const auto& [count, row] : SDI::DrawCardList.mDatas)
        c.Require(row.DrawHero == "-1" || SDI::MantisHero.GetMantisHero(row.DrawHero),
                  "DrawCardList " + std::to_string(count) + ": hero missing");
}

// The cells a grid key opens on the formation grid.
std::set<std::pair<int, int>> GridCells(const std::string& key) {
    // Each key maps to the first and last x and the first and last y, both ends included: "4;2"
    // opens x 1 to 4 and y 0 to 1, which is 8 cells. The x ranges are centred in the six columns
    // of the widest grid.
    static const std::map<std::string, std::array<int, 4>> kGrids = {{"2;2", {2, 3, 0, 1}},
                                                                     {"4;2", {1, 4, 0, 1}},
                                                                     {"4;3", {1, 4, 0, 2}},
                                                                     {"4;4", {1, 4, 0, 3}},
                                                                     {"6;4", {0, 5, 0, 3}}};
    std::set<std::pair<int, int>> cells;
    const auto it = kGrids.find(key);
    // An unknown key gives an empty set, which CheckCampaign takes as the sign of a bad
    // BattleGrids cell.
    if (it == kGrids.end()) return cells;
    const auto [x0, x1, y0, y1] = it->second;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) cells.insert({x, y});
    return cells;
}

// Checks the enemy line-up of one level. The formation lists entries px&py&index separated by "|";
// the index picks the enemy from the level's Mantis cell and its talents from the TalentGroup
// cell. The caller decides which grid the cells must lie on.
void CheckEnemies(Checks& c, const Static_Chapter_t& level, const std::set<std::pair<int, int>>& grid) {
    const std::string at = "Chapter " + std::to_string(level.LevelId);
    const Static_Formation_t* formation = SDI::Formation.GetFormation(level.Formation);
    c.Require(formation != nullptr, at + ": formation \"" + level.Formation + "\" missing");
    if (!formation) return;
    const std::vector<std::string> mantis = List(level.Mantis);
    const std::vector<std::string> groups = List(level.TalentGroup);
    const size_t levels = List(level.TalentLevel).size();
    for (const std::string& entry : Utils::ParseStrings(formation->FormationMsg, '|')) {
        const std::vector<std::string> parts = Utils::ParseStrings(entry, '&');
        // The rest of the loop reads the three numbers without testing them again, so an entry
        // that fails here has to be skipped.
        const bool parsed = parts.size() == 3 && CellParser::Int(parts[0]) && CellParser::Int(parts[1]) &&
                            CellParser::Int(parts[2]);
        c.Require(parsed, Where("Formation", formation->ID) + ": entry \"" + entry + "\" is not px&py&index");
        if (!parsed) continue;
        const int k = *CellParser::Int(parts[2]);
        c.Require(grid.count({*CellParser::Int(parts[0]), *CellParser::Int(parts[1])}) > 0,
                  at + ": enemy cell " + entry + " lies outside the grid");
        // A boss takes 1000 + j and the talent group at position j; 1000 itself reads as a boss to
        // the battle and as a mantis to the duel entry, so no slot may use it.
        c.Require(k != 1000, at + ": enemy index 1000 is neither a mantis nor a boss (bosses take 1001 on)");
        const bool boss = k >= 1000;
        // Talent groups are counted from position 0, mantises from 1: enemy 2 is mantis[1] with
        // groups[2], and boss 1001 takes groups[1]. A negative index becomes a huge size_t and is
        // caught by the bounds test below.
        const size_t group = static_cast<size_t>(boss ? k - 1000 : k);
        if (boss) {
            // For a boss the whole Mantis cell is one enemy id and is not split.
            c.Require(SDI::Enemy.GetEnemy(level.Mantis) != nullptr,
                      at + ": boss \"" + level.Mantis + "\" missing");
        } else if (k < 1 || static_cast<size_t>(k) > mantis.size()) {
            // Index 0 and below end up here too, which keeps mantis[k - 1] in range in the two
            // branches that follow.
            c.Require(false, at + ": no Mantis entry for enemy " + std::to_string(k));
        } else if (k - 1 < level.HeroNum) {
            // The first HeroNum entries of the Mantis cell are hero ids, the others species: with
            // a HeroNum of 1, enemy 1 is a hero and enemy 2 a mantis type.
            c.Require(SDI::MantisHero.GetMantisHero(mantis[k - 1]) != nullptr,
                      at + ": hero \"" + mantis[k - 1] + "\" missing");
        } else {
            c.Species(mantis[k - 1], at);
        }
        c.Require(group < groups.size(), at + ": no TalentGroup entry for enemy " + std::to_string(k));
        if (group >= groups.size()) continue;
        c.Require(SDI::TalentGroup.Find(groups[group]) != nullptr,
                  at + ": talent group \"" + groups[group] + "\" missing");
        const std::vector<std::string> talents = SDI::TalentGroup.GetTalentIDs(groups[group]);
        // A talent takes its level by position, so a group of 3 talents needs at least 3 levels;
        // spare levels are allowed.
        c.Require(talents.size() <= levels,
                  at + ": fewer TalentLevel entries than talents in " + groups[group]);
    }
}

// Walks the levels once in table order, carrying the next expected main-line id and the highest
// kind seen so far, then checks the intruder rewards.
void CheckCampaign(Checks& c) {
    int expectedMain = SDI::Configs.GetIntDataById("StartGameLevelID");
    int lastKind = 0;
    const std::set<std::pair<int, int>> smallest = GridCells("2;2");
    for (const auto& [id, level] : SDI::Chapter.GetAllDatas()) {
        const std::string at = "Chapter " + std::to_string(id);
        const int kind = level.ChapterType;
        // The id alone tells the kind: up to 10000 is main line, 10001 to 20000 lands, from 20001
        // duels.
        const int impliedKind = id >= 20001 ? 2 : id >= 10001 ? 1 : 0;
        c.Require(kind == impliedKind, at + ": id range and ChapterType disagree");
        c.Require(kind >= lastKind, at + ": levels must be listed main line, then lands, then duels");
        // Keeps the highest kind, so one misplaced level is reported by itself and does not lower
        // the bar for those after it.
        lastKind = std::max(lastKind, kind);
        c.Goods(level.RewardPropType, level.RewardPropNum, at + " reward");
        c.Goods(level.OnHookPropType, level.OnHookPropNum, at + " idle output");
        c.Require(level.Restrictions.empty() || SDI::Restrictions.GetRestrictions(level.Restrictions),
                  at + ": restriction missing");
        for (const std::string& intruder : List(level.UnlockIntruder))
            c.Require(SDI::Intruder.GetIntruder(intruder) != nullptr,
                      at + ": intruder \"" + intruder + "\" missing");
        for (int q : Utils::ParseIntStrings(level.UnlockQuality, ';'))
            c.Require(q >= 100 && q <= 107, at + ": bad quality");
        if (kind == 0) {
            // The count goes up for each main-line row, so a gap is reported again at each
            // main-line level after it.
            c.Require(id == expectedMain++, at + ": main-line ids must run on without gaps");
            c.Require(SDI::IntruderLevel.GetIntruderLevel(std::to_string(level.IntruderLevel)) != nullptr,
                      at + ": IntruderLevel row missing");
            c.Require(SDI::ChapterParagraph.GetChapter(level.Chapter) != nullptr,
                      at + ": chapter paragraph missing");
            c.Require(!GridCells(level.BattleGrids).empty(),
                      at + ": unknown BattleGrids \"" + level.BattleGrids + "\"");
            c.Require(level.BattleMantisNum > 0, at + ": nobody may line up");
            CheckEnemies(c, level, GridCells(level.BattleGrids));
        } else {
            // at() throws for an id that is not there, so contains is asked first and a missing
            // level becomes a null pointer.
            const Static_Chapter_t* preface = SDI::Chapter.GetAllDatas().contains(level.PrefaceLevel)
                                                  ? &SDI::Chapter.GetAllDatas().at(level.PrefaceLevel)
                                                  : nullptr;
            c.Require(preface && preface->ChapterType == 0, at + ": PrefaceLevel is no main-line level");
            // Lands and duels are held to the 2;2 grid, x 2 to 3 and y 0 to 1, whatever their own
            // BattleGrids cell says.
            CheckEnemies(c, level, smallest);
        }
    }
    c.Require(!SDI::Chapter.GetUnlockQuality(SDI::Configs.GetIntDataById("StartGameLevelID")).empty(),
              "Chapter: the first level unlocks no quality to breed");
    for (const auto& [id, intruder] : SDI::Intruder.GetAllData()) {
        const std::string at = Where("Intruder", id);
        // The three amount lists share one list of ids, so each of them must match it in length.
        // The three weights below belong to these three lists.
        c.Goods(intruder.RewardPropType, intruder.RewardPropNum1, at);
        c.Goods(intruder.RewardPropType, intruder.RewardPropNum2, at);
        c.Goods(intruder.RewardPropType, intruder.RewardPropNum3, at);
        c.Require(List(intruder.RewardPropNumWeight).size() == 3, at + ": needs three weights");
        c.Weights(intruder.RewardPropNumWeight, at);
    }
}

// A challenge task's day is its id's third field divided by 100, one of the challenge's seven days.
void CheckChallengeTaskId(Checks& c, const std::string& id, const std::string& at) {
    // "C_1_305" has the fields C, 1 and 305, and 305 / 100 gives day 3. "C_1_99" falls on day 0
    // and "C_1_800" on day 8, so both fail.
    const std::vector<std::string> fields = Utils::ParseStrings(id, '_');
    const bool numeric = fields.size() >= 3 && !fields[2].empty() &&
                         fields[2].find_first_not_of("0123456789") == std::string::npos &&
                         fields[2].size() < 9;
    // The test for digits and for fewer than 9 of them keeps stoi from throwing, on text or on a
    // number too large for int. A field that fails it becomes day 0, which is out of range.
    const int day = numeric ? std::stoi(fields[2]) / 100 : 0;
    c.Require(List(id).size() == 1 && numeric && day >= 1 && day <= 7,
              at + ": id must be C_<round>_<day*100+n> with a day from 1 to 7");
}

// The map page has ChapterMapDialog::kMapSeats seats and a route line LineCtr::kPointSlots slots.
void CheckCampaignMap(Checks& c) {
    // Holds pairs of page and seat, so the same seat may be used on different pages. Inserting
    // returns false in second when the pair is already taken.
    std::set<std::pair<int, int>> seats;
    for (const auto& [id, paragraph] : SDI::ChapterParagraph.GetAllChapter()) {
        const std::string at = "ChapterParagraph " + std::to_string(id);
        // Seats count from 0, while the route slots further down count from 1, so the two limits
        // are written differently.
        c.Require(paragraph.SeatPoint >= 0 && paragraph.SeatPoint < ChapterMapDialog::kMapSeats,
                  at + ": SeatPoint outside the map's seats");
        c.Require(seats.emplace(paragraph.Page, paragraph.SeatPoint).second,
                  at + ": SeatPoint used twice on its page");
        c.Require(paragraph.Line == 0 || paragraph.Line == 1, at + ": Line must be 0 or 1");
    }
    std::set<std::pair<int, int>> slots;
    for (const auto& [id, level] : SDI::Chapter.GetAllDatas()) {
        // Lands and duels are not held to the route's slots.
        if (level.ChapterType != 0) continue;
        const std::string at = "Chapter " + std::to_string(id);
        c.Require(level.LevelPosition >= 1 && level.LevelPosition <= LineCtr::kPointSlots,
                  at + ": LevelPosition outside the route's slots");
        c.Require(slots.emplace(level.Chapter, level.LevelPosition).second,
                  at + ": LevelPosition used twice in its paragraph");
    }
}

// Gold, diamond and experience events offer their values times an hour of the chapter's ad reward,
// so an amount written there (500 gold) would give hundreds of hours.
void CheckEventFactors(Checks& c) {
    // The limit is exclusive: 9.5 passes, 10 fails. It applies to both values of the three event
    // types named below; other types are skipped.
    constexpr float kMaxFactor = 10;
    for (const auto& [id, event] : SDI::MantisEvent.GetAllDatas()) {
        const auto type = static_cast<TrainEventType>(event.RewardType);
        if (type != TrainEventType::AddGold && type != TrainEventType::AddDiamond &&
            type != TrainEventType::AddExp)
            continue;
        const std::string at = Where("MantisEvent", std::to_string(id));
        c.Require(event.RewardValue1 >= 0 && event.RewardValue1 < kMaxFactor,
                  at + ": RewardValue1 is a factor of an hour's ad reward and must lie below 10");
        c.Require(event.RewardValue2 >= 0 && event.RewardValue2 < kMaxFactor,
                  at + ": RewardValue2 is a factor of an hour's ad reward and must lie below 10");
    }
}

// Covers tasks, seven-day and sign-in rewards, ad milestones, the mini game, random events and the
// members of the talent groups.
void CheckTasksAndRewards(Checks& c) {
    c.Require(SDI::Task.GetTask("MainTask1") != nullptr, "Task: \"MainTask1\" missing");
    for (const auto& [id, task] : SDI::Task.mDatas) {
        const std::string at = Where("Task", id);
        c.Goods(task.RewardIDs, task.RewardCount, at);
        c.SameLength({task.GoodsType, task.RewardIDs}, at);
        // An empty TaskNext is allowed; any other must lead to an existing task.
        c.Require(task.TaskNext.empty() || SDI::Task.GetTask(task.TaskNext), at + ": TaskNext missing");
        c.Require(task.CompleteNumber > 0, at + ": CompleteNumber must be positive");
        const TaskType type = static_cast<TaskType>(task.TaskType);
        // FinishCondition means something different for each task type, so it is looked up as an
        // upgrade, a quality or a level. An upgrade needs its row for level 1.
        if (type == TaskType::StrengthUpLevelID)
            c.Require(SDI::StrengthenLevel.GetStrength(static_cast<StrengthType>(task.FinishCondition), 1) !=
                          nullptr,
                      at + ": upgrade missing");
        if (type == TaskType::HasQualityMantisCount)
            c.Require(SDI::Quality.GetQuality(task.FinishCondition) != nullptr, at + ": quality missing");
        if (type == TaskType::GameLevelID || type == TaskType::OccupyChapter ||
            type == TaskType::OneByOnePassChapter)
            c.Require(SDI::Chapter.GetAllDatas().contains(task.FinishCondition), at + ": level missing");
        // A task waiting for any other number would never match those reports and could not be
        // finished.
        if (task.TaskKind == static_cast<int>(TaskKind::MainGuide) && GameFunction::IsAddTaskType(type))
            c.Require(task.FinishCondition == -1,
                      at + ": FinishCondition must be -1, the condition every report of its type carries");
        if (task.TaskKind == static_cast<int>(TaskKind::Challenge)) CheckChallengeTaskId(c, id, at);
    }
    for (const auto& [id, reward] : SDI::SevenDayTaskReward.mDatas) {
        c.Goods(reward.RewardId, reward.RewardNum, Where("SevenDayTaskReward", id));
        c.SameLength({reward.RewardType, reward.RewardId}, Where("SevenDayTaskReward", id));
    }
    int day = 1;
    for (const auto& [d, row] : SDI::SignIn.mDatas) {
        c.Require(d == day++, "SignIn: days must run 1, 2, 3, ...");
        const std::string at = "SignIn day " + std::to_string(d);
        // GoodsType decides in which table the id is looked up: a mantis type or a prop.
        if (row.GoodsType == static_cast<int>(GoodsType::Mantis))
            c.Species(row.GoodsID, at);
        else
            c.Prop(row.GoodsID, at);
    }
    // The sign-in page shows two weeks and repeats the second.
    c.Require(SDI::SignIn.GetCount() == 14, "SignIn: needs days 1 to 14");
    // Starting from 0 makes the first milestone positive, and each later one must be strictly
    // higher, so equal counts fail as well.
    int64_t last = 0;
    for (const auto& [count, row] : SDI::AdsCountReward.mDatas) {
        c.Require(count > last, "AdsCountReward: milestones must rise");
        last = count;
    }
    for (const auto& [count, round] : SDI::MiniGameSanXian.mDatas) {
        const std::string at = "MiniGameSanXian " + std::to_string(count);
        c.Goods(round.RewardID, round.RewardCount, at);
        c.SameLength({round.RewardID, round.RewardType, round.RewardWeight}, at);
        c.Weights(round.RewardWeight, at);
        c.Weights(round.ActionWeight, at + " ActionWeight");
    }
    c.Require(SDI::MiniGameSanXian.GetMiniGameData(1) != nullptr,
              "MiniGameSanXian: the guide round 1 is missing");
    // Negative weights count as 0, so they cannot cancel the positive ones; a single positive
    // weight is enough to pass.
    int64_t eventWeights = 0;
    for (const auto& [id, event] : SDI::MantisEvent.GetAllDatas())
        eventWeights += std::max(0, event.TriggerWeight);
    c.Require(eventWeights > 0, "MantisEvent: no event can be drawn");
    CheckEventFactors(c);
    for (const auto& [id, group] : SDI::TalentGroup.mDatas)
        for (const std::string& talent : SDI::TalentGroup.GetTalentIDs(id))
            c.Talent(talent, Where("TalentGroup", id));
}

void CheckUpgrades(Checks& c) {
    // The next level expected for each upgrade id. A new id starts at 0, so its first row must be
    // level 0, and rows of different upgrades may be mixed in the table.
    std::map<int, int> nextLevel;
    for (const Static_StrengthenLevel_t& row : SDI::StrengthenLevel.GetAllStrengthData()) {
        const std::string at =
            "StrengthenLevel " + std::to_string(row.Id) + " level " + std::to_string(row.Level);
        c.Require(row.Level == nextLevel[row.Id]++, at + ": levels of an upgrade must run 0, 1, 2, ...");
        c.Goods(row.ConsumeProp, row.ConsumeNum, at);
        // A text that is no number counts as 0 and fails here as well, in addition to the line
        // from Goods.
        for (const std::string& amount : List(row.ConsumeNum))
            c.Require(CellParser::Long(amount).value_or(0) < 0,
                      at + ": cost \"" + amount + "\" must be negative (amounts are applied as given)");
        c.Require(row.ChapterUnlock == 0 || SDI::Chapter.GetAllDatas().contains(row.ChapterUnlock),
                  at + ": level missing");
    }
    // Steps through the enum's numbers from Hp to Cicada. count is used because the [] operator
    // would add the missing upgrade to the map.
    for (int type = static_cast<int>(StrengthType::Hp); type <= static_cast<int>(StrengthType::Cicada);
         ++type)
        c.Require(nextLevel.count(type) > 0,
                  "StrengthenLevel: upgrade " + std::to_string(type) + " has no rows");
    // Level 0 is what holds before any upgrade is bought, so the two starting mantises must fit
    // there already.
    const Static_StrengthenLevel_t* slots = SDI::StrengthenLevel.GetStrength(StrengthType::BreedSlot, 0);
    c.Require(slots && slots->ATRValue >= 2,
              "StrengthenLevel: the breeding area must hold the two starting mantises");
    const Static_StrengthenLevel_t* eggs = SDI::StrengthenLevel.GetStrength(StrengthType::MoltCount, 0);
    c.Require(eggs && eggs->ATRValue >= 1, "StrengthenLevel: the farm needs an egg slot from the start");
}

// Every base attack a set-up can name (careers, bosses, heroes' own) is one of the skills every battle
// preloads; any other would leave its unit without a base attack. A hero's empty cell takes its
// career's.
void CheckBaseAttacks(Checks& c) {
    // Compares with the battle's own list, so a skill added there is accepted here without a
    // change.
    const std::vector<std::string>& fixed = BattleManager::FixedSkillIds();
    auto require = [&](const std::string& id, const std::string& at) {
        c.Require(std::find(fixed.begin(), fixed.end(), id) != fixed.end(),
                  at + ": base attack \"" + id + "\" is not one of the skills every battle preloads");
    };
    for (const auto& [career, row] : SDI::CareerAttrTemplate.mDatas)
        require(row.NormalAttack, Where("CareerAttrTemplate", std::to_string(career)));
    for (const auto& [id, enemy] : SDI::Enemy.mDatas) require(enemy.NormalAttack, Where("Enemy", id));
    for (const auto& [id, hero] : SDI::MantisHero.mDatas)
        if (!hero.NormalAttack.empty()) require(hero.NormalAttack, Where("MantisHero", id));
}

// Every "{a/b/c}" placeholder of a talent's description is filled with the value of the level it is
// shown at: a hero's ace at the level aces fight at, any other talent at each level up to the
// highest talent level. A brace without its partner is never filled and shows as it stands.
void CheckTalentTexts(Checks& c) {
    // The SkillType that marks a hero's ace; it decides which levels are checked below.
    constexpr int kAceSkillType = 3;
    const int maxLevel = SDI::Configs.GetIntDataById("TalentMaxLevel");
    for (const auto& [id, talent] : SDI::Talent.mDatas) {
        const std::string at = Where("Talent", id) + " Describe";
        const auto groups = StaticTalent::DescriptionGroups(talent.Describe);
        c.Require(groups.has_value(), at + ": a brace without its partner is never filled");
        // There are no values to look through when the braces do not pair up.
        if (!groups) continue;
        const bool ace = talent.SkillType == kAceSkillType;
        // For an ace the loop below runs once, for its one level; for other talents it runs from 1
        // to TalentMaxLevel.
        const int first = ace ? BattleUnitObjectData::kAceSkillLevel : 1;
        const int last = ace ? BattleUnitObjectData::kAceSkillLevel : maxLevel;
        // The value for a level stands at position level - 1. With "{4%/8%/12%/16%}" level 5 finds
        // 4 values and is reported; the size is tested first, so the index stays in range. An
        // empty value, as the first in "{/25%}", counts as missing.
        for (const std::vector<std::string>& values : *groups)
            for (int level = first; level <= last; ++level)
                c.Require(level <= static_cast<int>(values.size()) && !values[level - 1].empty(),
                          at + ": a placeholder has no value for level " + std::to_string(level));
    }
}

}  // namespace

// Loads the folder and returns its problems. The tables and both sources stay in place after the
// return, so callers can go on reading the folder they have just checked.
std::vector<std::string> DataChecker::CheckFolder(const std::string& assetRoot, const std::string& folder) {
    // Without the default folder every table is missing; one line says so instead of one per table.
    if (!HasTables(assetRoot)) return {NoTablesProblem(assetRoot)};
    Problems problems;
    // A group folder holds only the tables that differ; its misses fall back to "CSV".
    const std::string expectedMiss = "资源加载失败 key：" + folder + "/";
    // The sink refers to local variables, so it has to be taken out before this function returns.
    engine::Log::SetSink([&](engine::Log::Level level, std::string_view text) {
        // Misses are ignored for a group folder alone. In "CSV" itself there is nothing to fall
        // back to, so a missing table counts as a problem.
        const bool fallBack = folder != "CSV" && text.rfind(expectedMiss, 0) == 0;
        if (level >= engine::Log::Level::Error && !fallBack) problems.emplace_back(text);
    });
    // Both sources must be set before Init, which reads the tables through them.
    SDI::SetTextSource(TableFileSource(assetRoot));
    // folder is captured by value because this function object outlives the call.
    SDI::SetFolderSource([folder] { return folder; });
    try {
        SDI::Init();
        Checks columns;
        CheckColumns(columns);
        problems.insert(problems.end(), columns.problems.begin(), columns.problems.end());
    } catch (const std::exception& e) {
        // An exception ends the loading, but the problems logged up to then are kept and the sink
        // is still removed below.
        problems.emplace_back(e.what());
    }
    engine::Log::SetSink(nullptr);
    // The rules would read records that are missing or half filled, so loading problems are
    // returned alone.
    if (!problems.empty()) return problems;
    return CheckLoaded();
}

bool DataChecker::HasTables(const std::string& assetRoot) {
    // With the error code a missing directory gives an empty range and no exception, so the answer
    // is false. A folder that holds files but no .csv among them counts as empty too.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(assetRoot) / "CSV", error))
        if (entry.path().extension() == ".csv") return true;
    return false;
}

std::string DataChecker::NoTablesProblem(const std::string& assetRoot) {
    return "no design tables in " + (std::filesystem::path(assetRoot) / "CSV").string();
}

// Runs the rules on the tables loaded at the moment. The order of the calls sets the order of the
// findings.
std::vector<std::string> DataChecker::CheckLoaded() {
    Checks c;
    CheckConfig(c);
    // The rules below read settings such as StartGameLevelID, TalentMaxLevel and
    // MantisUnitsAddition without a try, so a faulty Config ends the run here.
    if (!c.problems.empty()) return c.problems;
    CheckUnlock(c);
    CheckIntruders(c);
    CheckGuide(c);
    CheckMantises(c);
    CheckQualityAndBreeding(c);
    CheckHeroes(c);
    CheckTalentTexts(c);
    CheckBaseAttacks(c);
    CheckCampaign(c);
    CheckCampaignMap(c);
    CheckTasksAndRewards(c);
    CheckUpgrades(c);
    return c.problems;
}
