/*
 * Checks the rule functions that the rest of the game asks: statistics and grades, prices and idle
 * income, chapter gates, number texts, reward dialogs and rewarded ads. Each test writes the few
 * table rows and model fields it needs over the base fixture and then compares results with
 * numbers worked out by hand. Several functions keep what they have computed, so some tests change
 * tables or records between two reads to see whether the kept value holds or follows. The dialog
 * and ad tests read what the base fixture recorded: opened and closed dialogs, sounds, tips,
 * messages and log entries.
 */
#include "model/GameFunction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "RulesTestBase.h"
#include "engine/core/Random.h"
#include "framework/GameSettings.h"
#include "services/AdInterface.h"
#include "services/AdManager.h"

namespace {

class GameFunctionTest : public RulesTestBase {
  protected:
    // Only the attack speed varies; move speed 7 and the value 9, read back as CurHunger, stay
    // fixed so that tests can recognise them.
    static void Career(int career, float bat) {
        Static_CareerAttrTemplate_t row;
        row.Career = career;
        row.BAT = bat;
        row.MSPD = 7;
        row.FOF = 9;
        StaticDataInterface::CareerAttrTemplate.mDatas.insert_or_assign(career, row);
    }
    static const MyMantisInfo& FirstStartingMantis() { return Model().mMyMantisInfos.front().second; }
};

// ---- statistics -------------------------------------------------------------------------------------

TEST_F(GameFunctionTest, TheDerivedViewOfAStartingMantis) {
    // The career row has to exist before the view is built, as the speeds are read from it.
    Career(1, 1.5f);
    // Works on a copy, so the player's own record is not touched.
    MyMantisInfo mantis = FirstStartingMantis();  // M1: extra aptitude 10, talent T1 at level 2
    const MantisProperty& view = mantis.GetRealData();
    EXPECT_EQ(view.name, "甲");
    EXPECT_FLOAT_EQ(view.finialZiZhi, 60);  // (2 × 10 + 20) + (10 + 10)
    EXPECT_FLOAT_EQ(view.attributes.at(MantisAttributes::Attack), 15);
    EXPECT_FLOAT_EQ(view.attributes.at(MantisAttributes::MaxHp), 30);
    EXPECT_FLOAT_EQ(view.attributes.at(MantisAttributes::AttackSpeed), 1.5f);
    EXPECT_FLOAT_EQ(view.attributes.at(MantisAttributes::MoveSpeed), 7);
    EXPECT_FLOAT_EQ(view.fightPower, 72);  // (2 × 15 + 30) × 1.2
    EXPECT_EQ(view.ziZhiScore, 0);
    EXPECT_EQ(view.parts.size(), 3u);
}

TEST_F(GameFunctionTest, OneMoltOrTenGiveTheSameFactor) {
    MantisBaseInfo mantis;
    mantis.ID = "M1";
    const float attack = GameFunction::GetMantisAttribute(mantis, MantisAttributes::Attack);
    const float hp = GameFunction::GetMantisAttribute(mantis, MantisAttributes::MaxHp);
    for (int molts : {1, 10}) {
        mantis.moltTimes = molts;
        EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(mantis, MantisAttributes::Attack), attack * 1.5f);
        EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(mantis, MantisAttributes::MaxHp), hp * 1.25f);
    }
}

TEST_F(GameFunctionTest, AZeroUnitFactorLeavesOnlyTheCareerValues) {
    Career(1, 2.5f);
    // SpecialUnits picks a factor from a list, and the factor for 1 is zero here. It multiplies
    // attack and HP only; attack speed and hunger come straight from the career row.
    StaticDataInterface::MantisType.mDatas["M1"].SpecialUnits = 1;
    MantisBaseInfo mantis;
    mantis.ID = "M1";
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(mantis, MantisAttributes::Attack), 0);
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(mantis, MantisAttributes::MaxHp), 0);
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(mantis, MantisAttributes::AttackSpeed), 2.5f);
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(mantis, MantisAttributes::CurHunger), 9);
    StaticDataInterface::MantisType.mDatas["M1"].SpecialUnits = 7;  // outside the list: no units
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(mantis, MantisAttributes::Attack), 0);
}

TEST_F(GameFunctionTest, TheGradeIsTheFirstThresholdAtOrAboveTheRatio) {
    struct Case {
        float extra;
        int grade;
    };
    // A value equal to a threshold still belongs to it: 25 stays in grade 0 and 25.5 moves to 1.
    // Past the last threshold the last grade holds, so 150 is 3 just like 100.
    for (const Case c : {Case{0, 0}, Case{25, 0}, Case{25.5f, 1}, Case{100, 3}, Case{150, 3}}) {
        MantisBaseInfo mantis;
        mantis.ID = "M1";
        mantis.extraZiZhi = c.extra;
        EXPECT_EQ(GameFunction::GetMantisZiZhiScore(&mantis), c.grade) << c.extra;
        EXPECT_EQ(GameFunction::GetMantisZiZhiScore(100, c.extra), c.grade) << c.extra;
    }
    // Without thresholds the two forms differ: asked with a record the answer is -1, asked with a
    // quality and a value it is 0.
    StaticDataInterface::Quality.mDatas[100].QualityAppraise = "";
    MantisBaseInfo mantis;
    mantis.ID = "M1";
    EXPECT_EQ(GameFunction::GetMantisZiZhiScore(&mantis), -1);
    EXPECT_EQ(GameFunction::GetMantisZiZhiScore(100, 5), 0);
    EXPECT_EQ(GameFunction::GetMantisZiZhiScore(nullptr), 0);
    // With no span between the lowest and highest aptitude there is no ratio to compute, and the
    // grade is 0.
    StaticDataInterface::Quality.mDatas[100].LastAptitudeMax = 10;  // a span of 0
    EXPECT_EQ(GameFunction::GetMantisZiZhiScore(100, 5), 0);
}

TEST_F(GameFunctionTest, AptitudeRoomAndTheTrainingEventGain) {
    Static_MantisBreed_t breed;
    breed.Generation = 1;
    breed.QualityLevel = 100;
    breed.FlairInterval = 3;
    breed.PromoteQualificationsMax = 10;
    StaticDataInterface::MantisBreed.mDatas.insert_or_assign(1, breed);
    MantisBaseInfo mantis;
    mantis.ID = "M1";
    mantis.extraZiZhi = 90;
    // Despite its name this returns a signed distance: 90 - 100 = -10, so a negative result means
    // there is still room.
    EXPECT_FLOAT_EQ(GameFunction::MantisExtraZiZhiIsMax(&mantis), -10);
    // With a room of 10 the gain is 5; at 97 the room is 3 and the gain shrinks to 3, which ends
    // exactly at 100.
    EXPECT_FLOAT_EQ(GameFunction::GetTrainEventMantisAddZiZhiValue(mantis), 5);
    mantis.extraZiZhi = 97;
    // The record keeps its view from the earlier calls, so it is dropped after the aptitude has
    // been changed by hand.
    mantis.ClearCacheData();
    EXPECT_FLOAT_EQ(GameFunction::GetTrainEventMantisAddZiZhiValue(mantis), 3);
}

// The lists hold one entry for each part and a fourth for the complete set. The body alone takes
// the third, 0.3; all three parts give 0.1 + 0.2 + 0.3 + 0.4 = 1.0.
TEST_F(GameFunctionTest, SpecimenPartsAddTheirEntriesAndTheFullSetItsFourth) {
    Static_MantisType_t& m3 = StaticDataInterface::MantisType.mDatas["M3"];
    m3.SpecimenAttrType = "101;101;101;101";
    m3.SpecimenAttrValue = "0.1;0.2;0.3;0.4";
    Model().mSpecimenInfos["M3"] = {MantisPartType::Body};
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(MantisAttributes::Attack, 3), 0.3f);
    // The bonus belongs to a career: asked for career 1 the same specimen gives nothing.
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(MantisAttributes::Attack, 1), 0);
    Model().mSpecimenInfos["M3"] = {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body};
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(MantisAttributes::Attack, 3), 1.0f);
    // Entries without a value add nothing, so the full set is left with the head's 0.1 alone.
    m3.SpecimenAttrValue = "0.1";  // shorter than its parts need
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(MantisAttributes::Attack, 3), 0.1f);
}

TEST_F(GameFunctionTest, HandbookBonusSumsTheCollectedTypes) {
    Static_MantisType_t& m2 = StaticDataInterface::MantisType.mDatas["M2"];
    // An attribute may stand in the list more than once. The two entries of 101 add up to 1.0 for
    // attack, and the single 201 gives 0.25 for max HP.
    m2.SampleAddAttributyeType = "101;201;101";
    m2.SampleAddAttributyeValue = "0.5;0.25;0.5";
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySample(MantisAttributes::Attack), 1.0f);
    EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySample(MantisAttributes::MaxHp), 0.25f);
}

TEST_F(GameFunctionTest, HeroStatisticsUseLevelAndStarAndTheLookFactor) {
    Static_MantisHero_t hero;
    hero.Id = "H1";
    hero.ATK = 10;
    hero.HP = 40;
    StaticDataInterface::MantisHero.mDatas.insert_or_assign("H1", hero);
    // The level factor is 2 and the star factor 1.5, so attack is 10 × 2 × 1.5 = 30 and HP is 40 ×
    // 2 × 1.5 = 120.
    StaticDataInterface::MantisHeroLevel.mDatas.insert_or_assign(1, Static_MantisHeroLevel_t{1, 0, 2});
    Static_MantisHeroStar_t star;
    star.Star = 1;
    star.AttributeBonus = 1.5f;
    StaticDataInterface::MantisHeroStar.mDatas.insert_or_assign(1, star);
    HeroMantisBaseInfo info = GameFunction::CreateHeroMantaisBaseInfo("H1");
    const HeroMantisProperty& view = info.GetRealData();
    EXPECT_FLOAT_EQ(view.attributes.at(MantisAttributes::Attack), 30);
    EXPECT_FLOAT_EQ(view.attributes.at(MantisAttributes::MaxHp), 120);
    // Twice the attack plus the HP is 180, and the look factor of 2 makes it 360.
    EXPECT_FLOAT_EQ(view.fightPower, (2 * 30 + 120) * 2);
    // A hero created only for its statistics belongs to no one and carries uid -1.
    EXPECT_EQ(info.uid, -1);
}

TEST_F(GameFunctionTest, AViewStaysCachedUntilAnUpgradeDropsIt) {
    MyMantisInfo& mantis = Model().mMyMantisInfos.front().second;
    const float before = mantis.GetRealData().fightPower;
    UpgradeRow(StrengthType::Attack, 1, 1, "", "", 0);
    // The row for the same upgrade, level and chapter is taken out, which leaves the values
    // written above. It must be present, because erase needs a real element and not the end of the
    // list.
    StaticDataInterface::StrengthenLevel.EditRows([](auto& rows) {
        rows.erase(std::find_if(rows.begin(), rows.end(), [](const auto& r) {
            return r.Id == 2 && r.Level == 1 && r.ChapterUnlock == 1;
        }));
    });
    // The tables have changed, but the view built before still answers with the old number.
    EXPECT_FLOAT_EQ(mantis.GetRealData().fightPower, before);
    ApiHelper::UpLevelStrength(StrengthType::Attack);
    // The upgrade drops the kept view, and the next read doubles the attack from 15 to 15 × (1 +
    // 1) = 30.
    EXPECT_FLOAT_EQ(mantis.GetRealData().attributes.at(MantisAttributes::Attack), 30);
}

TEST_F(GameFunctionTest, CapacitiesAndFood) {
    EXPECT_EQ(GameFunction::GetBreedSlotNumber(), 5);
    EXPECT_EQ(GameFunction::GetTreeHoleSlotNumber(), 2);
    EXPECT_EQ(GameFunction::GetEggSlotCount(), 0);
    EXPECT_TRUE(GameFunction::BreedAreaIsHasEmptySlot());
    // Without a limit row the store counts as full, so no food is taken on. With a limit of 3 and
    // 2 in store there is room again.
    EXPECT_TRUE(GameFunction::FoodCountIsMax());  // no food-limit row
    UpgradeRow(StrengthType::FoodLimit, 0, 3);
    Model().mFoodCount = 2;
    EXPECT_FALSE(GameFunction::FoodCountIsMax());
    EXPECT_EQ(GameFunction::GetInBreedMantis().size(), 2u);
    EXPECT_TRUE(GameFunction::IsHasSampleMantis("M2"));
    EXPECT_FALSE(GameFunction::IsHasSampleMantis("M3"));
}

// ---- economy ------------------------------------------------------------------------------------------

// ((p1 + p2) × f3 + p4) × f5 over the rows 20901-20905; the attribute's own row and other ids are not parts.
TEST_F(GameFunctionTest, TheIdleCapCombinesTheAttributePartsOfItsTable) {
    auto& rows = StaticDataInterface::PublicAttribute.mDatas;
    // Emptied first, so that only the rows written in this test take part; with no rows the cap is
    // 0.
    rows.clear();
    EXPECT_FLOAT_EQ(GameFunction::GetOnHookMaxOffLineTime(), 0);
    // 100 + 20 + 30 = 150: the rows 209, 20906 and 21001 are there to show that neighbouring ids
    // are left out.
    for (const auto& [id, value] :
         {std::pair{209, 7}, {20901, 100}, {20902, 20}, {20904, 30}, {20906, 9}, {21001, 5}})
        rows.insert_or_assign(id, Static_PublicAttribute_t{id, "", value});
    EXPECT_FLOAT_EQ(GameFunction::GetOnHookMaxOffLineTime(), 150);  // f3 and f5 missing: 1
    // A factor row holds what is added to 1: the value 1 doubles and the value 2 triples.
    rows.insert_or_assign(20903, Static_PublicAttribute_t{20903, "", 1});
    rows.insert_or_assign(20905, Static_PublicAttribute_t{20905, "", 2});
    EXPECT_FLOAT_EQ(GameFunction::GetOnHookMaxOffLineTime(), 810);  // ((100 + 20) × 2 + 30) × 3
    // The cap is kept between reads; a row rewritten in place or taken away is followed at once.
    rows.at(20901).InitialValue = 200;
    EXPECT_FLOAT_EQ(GameFunction::GetOnHookMaxOffLineTime(), 1410);  // ((200 + 20) × 2 + 30) × 3
    // Without its row the last factor falls back to 1, leaving 220 × 2 + 30 = 470.
    rows.erase(20905);
    EXPECT_FLOAT_EQ(GameFunction::GetOnHookMaxOffLineTime(), 470);
    rows.clear();
    EXPECT_FLOAT_EQ(GameFunction::GetOnHookMaxOffLineTime(), 0);
}

// The props and the values of a part are two lists that must be equally long. C names two props
// but gives one value, so the whole part is skipped, its 100 gold included.
TEST_F(GameFunctionTest, APriceAddsPartsSharingAPropAndSkipsMismatchedParts) {
    auto part = [](const std::string& id, const std::string& props, const std::string& values) {
        Static_MantisBodyParts_t row;
        row.Id = id;
        row.SellProp = props;
        row.PropValue = values;
        StaticDataInterface::MantisBodyParts.mDatas.insert_or_assign(id, row);
    };
    part("H", "Gold;Exp", "10;3");
    part("B", "Gold", "5");
    part("C", "Gold;Exp", "100");
    Static_MantisType_t& m1 = StaticDataInterface::MantisType.mDatas["M1"];
    m1.AccessoryHead = "H";
    m1.AccessoryBody = "B";
    m1.AccessoryClaw = "C";
    // The sell upgrade adds to 1, so prices are multiplied by 1.5.
    UpgradeRow(StrengthType::Sell, 0, 0.5f);
    const GoodsList price = GameFunction::GetMantisPrice("M1");
    ASSERT_EQ(price.size(), 2u);
    EXPECT_EQ(price[0].ID, "Gold");
    // 15 × 1.5 = 22.5 and, below, 3 × 1.5 = 4.5: fractions are cut off, not rounded.
    EXPECT_EQ(price[0].count, 22);  // 1.5 × (10 + 5)
    EXPECT_EQ(price[1].count, 4);
}

TEST_F(GameFunctionTest, AwayGoldStartsAtFiveSecondsAndFollowsTheSnail) {
    UpgradeRow(StrengthType::GoldDrops, 0, 10);
    UpgradeRow(StrengthType::Snail, 0, 5);
    // Four seconds away pay nothing and five are the first to pay. The time enters as a tenth of
    // the seconds, 0.5 for 5 and 10 for 100, and 2.5 is cut to 2.
    EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(4), 0);
    EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(5), 2);     // 0.5 × 0.5 × 10 × 0.5 × 2 = 2.5
    EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(100), 50);  // 0.5 × 0.5 × 10 × 10 × 2
    // A configured count of 0 switches the away gold off, and so does 61 below, although the same
    // 100 seconds paid 50 before.
    Config("BreedSceneGoldCount", "0");
    EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(100), 0);
    Config("BreedSceneGoldCount", "61");
    EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(100), 0);
    EXPECT_EQ(GameFunction::GetMantisGoldFall("M1"), 10);
}

TEST_F(GameFunctionTest, CountsAndTimes) {
    // The step to a third prop lies between 125 and 126, so one more second costs one more prop.
    EXPECT_EQ(GameFunction::GetSkipBreedEggDownTimePropCount(125), 2);
    EXPECT_EQ(GameFunction::GetSkipBreedEggDownTimePropCount(126), 3);
    EXPECT_EQ(GameFunction::GetBreedHelperAddTime(0), 60);
    EXPECT_EQ(GameFunction::GetBreedHelperAddTime(2), 300);
    // An index past the end of the list takes its last value, 300.
    EXPECT_EQ(GameFunction::GetBreedHelperAddTime(9), 300);
}

TEST_F(GameFunctionTest, TheLowestRankedShardOfEachStatueWins) {
    // The last number of the id is the statue, the middle one the rank. Statue 2 has ranks 3 and 1
    // in stock and gets Shard_1_2, although the other was added first.
    Model().mProps["Shard_2_1"] = 0;
    Model().mProps["Shard_3_2"] = 1;
    Model().mProps["Shard_1_2"] = 1;
    const auto shards = GameFunction::GetStatueShardID();
    EXPECT_EQ(shards.at(1), "Shard_1_1");
    EXPECT_EQ(shards.at(2), "Shard_1_2");
}

TEST_F(GameFunctionTest, GoodsExpansion) {
    // The ad reward is lowered to 1 so that the timed gold comes to half a coin. That gives an
    // empty list, which differs from the unknown prop below, where there is no list at all.
    for (auto& [id, chapter] : StaticDataInterface::Chapter.mDatas) chapter.ADGoldReward = 1;
    EXPECT_TRUE(GameFunction::GetGoodsInfo(GoodsType::Props, "TimeGold30", 1)->empty());  // 0.5 gold
    EXPECT_FALSE(GameFunction::GetGoodsInfo(GoodsType::Props, "Nope", 1).has_value());
    EXPECT_TRUE(GameFunction::GetGoodsInfo(GoodsType::Mantis, "M1", 1)->empty());
    EXPECT_EQ(GameFunction::GetGoodsInfo(GoodsType::Props, "Exp", 3)->at(0).count, 3);
    EXPECT_EQ(GameFunction::GetMantisSoulNoEnoughReward().at(0).count, 100);
}

TEST_F(GameFunctionTest, ShortageAdCountsByPropType) {
    // Gold and timed gold share this counter, which is used up at 2. The diamond and egg props are
    // not held back by it, and a prop type without such an ad answers no.
    Model().mGoldEnoughAdsTimes = 2;
    EXPECT_FALSE(GameFunction::JudgePropIsHaveAdsCount(PropType::Gold));
    EXPECT_FALSE(GameFunction::JudgePropIsHaveAdsCount(PropType::TimeGold));
    EXPECT_TRUE(GameFunction::JudgePropIsHaveAdsCount(PropType::TimeDiamond));
    EXPECT_TRUE(GameFunction::JudgePropIsHaveAdsCount(PropType::SkipBreedEgg));
    EXPECT_FALSE(GameFunction::JudgePropIsHaveAdsCount(PropType::MantisSoul));
}

TEST_F(GameFunctionTest, IdleRewardOfTheNextLand) {
    Prop("Stone", "石头", PropType::None);
    Static_Chapter_t land;
    land.LevelId = 10001;
    land.ChapterType = 1;
    land.OnHookPropType = "Gold;Stone";
    land.OnHookPropNum = "3600;100";
    StaticDataInterface::Chapter.mDatas.insert_or_assign(10001, land);
    // The reward comes from the row of land 10001 although the land id in the model is already
    // 10002.
    Model().mUnlcokLandID = 10002;
    // PropType::None means no filter. Gold comes to 3600 × 1800 / 3600 × 2 = 3600: half an hour at
    // 3600 an hour, doubled.
    const GoodsList all = GameFunction::GetOnHookGoldReward(1800, 2, PropType::None);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].count, 3600);
    EXPECT_EQ(GameFunction::GetOnHookGoldReward(1800, 2, PropType::Gold).size(), 1u);
}

// ---- gates ------------------------------------------------------------------------------------------------

TEST_F(GameFunctionTest, AGateOpensOneChapterAfterItsChapter) {
    // The chapter in the model must be greater than the gate's number: with a gate at 1 the
    // feature is closed in chapter 1 and open in chapter 2.
    Gate("HeroMantisUnlock", 1);
    EXPECT_FALSE(GameFunction::IsUnlcokHeroMantis(true));
    // The argument true asks for a tip when the gate is closed; with false the answer is silent.
    EXPECT_EQ(mTips, std::vector<std::string>{"通过第一关解锁"});
    EXPECT_FALSE(GameFunction::IsUnlockBattleAuto(false));
    Model().mChapterID = 2;
    EXPECT_TRUE(GameFunction::IsUnlcokHeroMantis(true));
    EXPECT_TRUE(GameFunction::IsUnlockBattleAuto());
    StaticDataInterface::Unlock.EditRows([&](auto& rows) {
        // A parameter that is not a number does not block the gate, which is open in chapter 2.
        rows.insert_or_assign("DuelUnlock", Static_Unlock_t{"DuelUnlock", 1, "abc", ""});
    });
    EXPECT_TRUE(GameFunction::IsUnlcokOneByOne());
    StaticDataInterface::Unlock.EditRows([&](auto& rows) {
        // A gate of type 2 stays closed whatever the chapter, even with the parameter 0.
        rows.insert_or_assign("SanXianUnlock", Static_Unlock_t{"SanXianUnlock", 2, "0", ""});
    });
    EXPECT_FALSE(GameFunction::IsUnlockSanXianGuiDong(true));
    Gate("OccupyUnlock", 50);  // a chapter without a row: closed, no tip
    EXPECT_FALSE(GameFunction::IsUnlockOccupyLand(true));
    // Still only the tip from the start of the test: neither the type 2 gate nor the gate without
    // a chapter row added one.
    EXPECT_EQ(mTips.size(), 1u);
    EXPECT_TRUE(GameFunction::IsShowBreedGuide());
}

// The gates asked every second and the warehouse places keep what they read from the gate table;
// each must follow every change of the table and of the player's chapter.
TEST_F(GameFunctionTest, SecondBySecondGatesFollowEveryChangeOfTheGateTable) {
    // Each entry pairs the table key with the function that reads it, so that all four go through
    // the same sequence.
    const struct {
        const char* key;
        bool (*isOpen)(bool);
    } gates[] = {{"OfflineRewardsUnlock", GameFunction::IsUnlockOnHook},
                 {"FeedUnlock", GameFunction::IsUnlockFeed},
                 {"SnailUnlock", GameFunction::IsUnlockSnail},
                 {"TrainEventUnlock", GameFunction::IsUnlockTrainEvent}};
    auto& unlock = StaticDataInterface::Unlock;
    for (const auto& g : gates) {
        SCOPED_TRACE(g.key);
        const std::string key = g.key;
        // The sequence alternates between open and closed, so an answer kept from the previous
        // step would fail at the next one. It begins at the boundary: gate 3 is closed in chapter
        // 3 and open in chapter 4.
        Gate(key, 3);
        Model().mChapterID = 3;
        EXPECT_FALSE(g.isOpen(false));
        Model().mChapterID = 4;
        EXPECT_TRUE(g.isOpen(false));
        // The row is edited in place, so a reader that only remembers where the row is, or that it
        // exists, would miss the new number.
        unlock.EditRows([&](auto& rows) { rows.at(key).Parameter = "5"; });
        EXPECT_FALSE(g.isOpen(false));
        unlock.EditRows([&](auto& rows) { rows.at(key).Parameter = "1"; });
        EXPECT_TRUE(g.isOpen(false));
        unlock.EditRows([&](auto& rows) { rows.at(key).Type = 2; });
        EXPECT_FALSE(g.isOpen(false));
        // Writes the whole row anew, which also takes back the type 2 set just before.
        Gate(key, 1);
        EXPECT_TRUE(g.isOpen(false));
        unlock.EditRows([&](auto& rows) { rows.erase(key); });
        EXPECT_FALSE(g.isOpen(false));
        Gate(key, 1);
        EXPECT_TRUE(g.isOpen(false));
        // Empties the table altogether; the next gate in the loop then starts from no rows.
        unlock.DeInit();
        EXPECT_FALSE(g.isOpen(false));
    }
    Model().mChapterID = 5;
    for (int place = 1; place <= 3; ++place) Gate("AutoBreedSlot_" + std::to_string(place), 1);
    EXPECT_EQ(GameFunction::GetUnlockAutoBreedCount(), 3);
    // Place 2 now needs a chapter above 9, so it closes in chapter 5 and opens again when the
    // chapter is set to 10 below. With place 1 erased, that makes places 2 and 3.
    unlock.EditRows([](auto& rows) { rows.at("AutoBreedSlot_2").Parameter = "9"; });
    EXPECT_EQ(GameFunction::GetUnlockAutoBreedCount(), 2);
    unlock.EditRows([](auto& rows) { rows.erase("AutoBreedSlot_1"); });
    EXPECT_EQ(GameFunction::GetUnlockAutoBreedCount(), 1);
    Model().mChapterID = 10;
    EXPECT_EQ(GameFunction::GetUnlockAutoBreedCount(), 2);
    unlock.DeInit();
    EXPECT_EQ(GameFunction::GetUnlockAutoBreedCount(), 0);
}

TEST_F(GameFunctionTest, WarehousePlacesCountEveryOpenKeyAndCurrencyAdGatesOnlyForCurrencies) {
    Model().mChapterID = 5;
    // Place 4 is closed and 5 has no row, yet 6 still counts: the places need not follow one
    // another, and the result is a count and not the highest open place.
    for (int place : {1, 2, 3, 6}) Gate("AutoBreedSlot_" + std::to_string(place), 1);
    Gate("AutoBreedSlot_4", 9);
    EXPECT_EQ(GameFunction::GetUnlockAutoBreedCount(), 4);
    EXPECT_TRUE(GameFunction::GetIsUnlockWareIndex(6));
    Gate("ADGoldInsufficient", 1);
    EXPECT_TRUE(GameFunction::IsUnlcokCurreyNotEnoughAd(PropType::Gold));
    for (PropType t : {PropType::MantisSoul, PropType::DiamondGod, PropType::TimeGold, PropType::TimeDiamond})
        EXPECT_FALSE(GameFunction::IsUnlcokCurreyNotEnoughAd(t, true));
    EXPECT_TRUE(mTips.empty());
}

// ---- texts ------------------------------------------------------------------------------------------------

TEST_F(GameFunctionTest, NumberTexts) {
    struct Case {
        int64_t n;
        const char* text;
    };
    // From 10000 on the unit is ten thousand, from 100000000 on a hundred million. 99999 is cut to
    // 9.9m and not rounded up, while 99999999, the last number before the larger unit, reads
    // 10000m.
    for (const Case c : {Case{9999, "9999"}, Case{10000, "1m"}, Case{12345, "1.2m"}, Case{99999, "9.9m"},
                         Case{99999999, "10000m"}, Case{100000000, "1b"}, Case{150000000, "1.5b"}})
        EXPECT_EQ(GameFunction::GetScienceNumber(c.n), c.text) << c.n;
    EXPECT_EQ(GameFunction::GetScienceNumberNormalFont(150000000), "1.5亿");
    EXPECT_EQ(GameFunction::GetScienceNumberNormalFont(12345), "1.2万");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are dropped.
    EXPECT_EQ(GameFunction::GetTimeHM(3725), "1小时2分钟");
    EXPECT_EQ(GameFunction::GetCarrerString(2), "护卫");
    EXPECT_EQ(GameFunction::GetCarrerString(9), "");
}

TEST_F(GameFunctionTest, StarsAndAngles) {
    // The picture changes every five stars: 1 to 5 share picture 1, 6 begins picture 2, and 0
    // stars give 0.
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(GameFunction::GetStarImageIndex(star), 1);
    EXPECT_EQ(GameFunction::GetStarImageIndex(6), 2);
    EXPECT_EQ(GameFunction::GetStarImageIndex(0), 0);
    // Height is ignored, so these two points coincide on the plane, and the answer for equal x is
    // 90. The distance below ignores the third coordinate too: 3 and 4 give 5 in spite of the 9.
    EXPECT_FLOAT_EQ(GameFunction::GetAngleByPoint({1, 1, 0}, {1, 1, 5}), 90);
    // The direction counts: going from 0 to 3 along x gives 180, the way back gives 0.
    EXPECT_FLOAT_EQ(GameFunction::GetAngleByPoint({0, 0, 0}, {3, 0, 0}), 180);
    EXPECT_LT(GameFunction::GetAngleByPoint({0, 0, 0}, {3, 3, 0}), 0);
    EXPECT_FLOAT_EQ(GameFunction::GetAngleByPoint({3, 0, 0}, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(GameFunction::getDistanceByPoint({0, 0, 9}, {3, 4, 0}), 5);
}

// ---- reward display ---------------------------------------------------------------------------------------

TEST_F(GameFunctionTest, PropRewardsOpenTheGoodsGrid) {
    // Neither a null list nor an empty one opens anything, so callers can hand over a reward
    // without checking it.
    GameFunction::OpenRewardDialog(nullptr);
    const GoodsList none;
    GameFunction::OpenRewardDialog(&none);
    EXPECT_TRUE(mDialogs.empty());
    const GoodsList goods = ApiHelper::UpdateProps("Exp", 3);
    GameFunction::OpenRewardDialog(&goods);
    // A reward dialog that is still open is closed before the new one opens, so two grids do not
    // lie on top of each other.
    EXPECT_EQ(mClosed, std::vector<std::string>{Constant::ShowRewardPropsDialog});
    ASSERT_NE(LastDialog(Constant::ShowRewardPropsDialog), nullptr);
    EXPECT_EQ(Param<GoodsList>(*LastDialog(Constant::ShowRewardPropsDialog), "goodlist").size(), 1u);
}

TEST_F(GameFunctionTest, ANewSpeciesIsShownFirstThenItsReward) {
    // M1 is already in the player's collection, so its reward is shown at once, without the dialog
    // for new species.
    const GoodsList known = ApiHelper::UpdateGoods(GoodsType::Mantis, "M1", 1);
    GameFunction::OpenRewardDialog(&known);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0].path, Constant::ShowRewardMantisDialog);
    EXPECT_FALSE(Param<bool>(mDialogs[0], "isBreed"));

    mDialogs.clear();
    const GoodsList fresh = ApiHelper::UpdateGoods(GoodsType::Mantis, "M3", 1);
    GameFunction::OpenRewardDialog(&fresh);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0].path, Constant::NewGetMantisDialog);
    // The dialog points at the mantis that was really added to the player's stock, by the uid from
    // the reward.
    EXPECT_EQ(Param<int64_t>(mDialogs[0], "mantisUid"), fresh[0].mantisInfo->uid);
    // Calling the callback stands for closing the first dialog; only then does the reward dialog
    // open.
    Param<std::function<void()>>(mDialogs[0], "callBack")();
    ASSERT_EQ(mDialogs.size(), 2u);
    EXPECT_EQ(Param<GoodsInfo>(mDialogs[1], "mantisInfo").ID, "M3");
    // The sounds are not cleared between the two halves, so the two entries are one for each
    // reward, although three dialogs were opened.
    EXPECT_EQ(mSounds, (std::vector<std::string>(2, "Sound/CatchManti.mp3")));
}

TEST_F(GameFunctionTest, DetailCardsByGoodsType) {
    GoodsInfo goods;
    goods.type = GoodsType::Mantis;
    // A species without a row has nothing to show, so no card opens.
    goods.ID = "M9";
    GameFunction::OpenGoodsMsgDialog(goods);
    EXPECT_TRUE(mDialogs.empty());
    goods.ID = "M1";
    GameFunction::OpenGoodsMsgDialog(goods);
    EXPECT_EQ(Param<MantisBaseInfo>(mDialogs.back(), "MantisBaseInfo").ID, "M1");
    goods.type = GoodsType::Props;
    GameFunction::OpenGoodsMsgDialog(goods);
    EXPECT_EQ(mDialogs.back().path, Constant::PropMsgDialog);
    goods.type = GoodsType::MantisPart;
    GameFunction::OpenGoodsMsgDialog(goods);
    EXPECT_EQ(mDialogs.back().path, Constant::MantisHandbookPartDialog);
    // No card opens for a hero, so the count stays at the three opened for the mantis, the prop
    // and the part.
    goods.type = GoodsType::HeroMantis;
    GameFunction::OpenGoodsMsgDialog(goods);
    EXPECT_EQ(mDialogs.size(), 3u);
}

// ---- rewarded ads -----------------------------------------------------------------------------------------

class ScriptedAd : public AdInterface {
  public:
    bool IsReadying(const std::string&) override { return true; }
    // Reports success at once, so the manager does not have to wait for a network.
    void LoadAd(std::function<void(bool)> callback) override { callback(true); }
    // Shows and closes within the same call, in the order of a real ad, so the test can check the
    // outcome right after asking for the ad.
    void ShowAd(const std::string&, std::function<void(AdCloseType)> callback,
                std::function<void()> onShow) override {
        onShow();
        callback(mClose);
    }
    // Set by the test before the ad is shown; it decides how the viewing ends.
    AdCloseType mClose = AdCloseType::FINISHED;
};

// Adds the way an ad closes as a parameter to the rules fixture, so one test body runs once for
// each outcome.
class RewardAdTest : public GameFunctionTest, public ::testing::WithParamInterface<AdCloseType> {};

TEST_P(RewardAdTest, OnlyAnAdWatchedToTheEndPaysAndCounts) {
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Real;
    auto ad = std::make_shared<ScriptedAd>();
    // Each run takes its outcome from the values listed at the end of the suite below.
    ad->mClose = GetParam();
    AdManager* ads =
        engine::World::Instance().GetActiveScene().CreateObject("Ads")->AddComponent<AdManager>();
    ads->Init(ad);
    // Gives the manager time to load the ad.
    Advance(2.5f);
    // Without this check the runs for an ad not watched to the end would pass even if no ad had
    // been shown, because they expect no reward.
    ASSERT_TRUE(ads->IsAdReady());
    int rewards = 0;
    GameFunction::ShowRewardAd("TestPlace", [&] { ++rewards; });
    const bool finished = GetParam() == AdCloseType::FINISHED;
    EXPECT_EQ(rewards, finished ? 1 : 0);
    // The task counter is told about the ad under the same condition as the reward.
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), finished ? 1 : 0);
    // The button click is logged for every outcome, also when nothing is paid.
    EXPECT_TRUE(LogContains("tavrin_game_button_click"));
}

INSTANTIATE_TEST_SUITE_P(Closes, RewardAdTest,
                         ::testing::Values(AdCloseType::FINISHED, AdCloseType::CLOSE,
                                           AdCloseType::LOAD_FAILED));

TEST_F(GameFunctionTest, AdsAreOpenUnlessSwitchedOff) {
    // Pass counts as open like a real ad; Close is the setting that switches ads off.
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Pass;
    EXPECT_TRUE(GameFunction::AdsIsOpen());
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Close;
    EXPECT_FALSE(GameFunction::AdsIsOpen());
}

}  // namespace
