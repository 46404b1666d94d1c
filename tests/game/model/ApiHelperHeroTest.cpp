/*
 * Drives the hero side of ApiHelper on a small set of heroes, costs, talents and one card pool:
 * raising level and star, opening and applying talent offers, and drawing heroes from the pool. A
 * talent change through ApiHelper takes two steps, since an offer has to be open before one of its
 * candidates can be applied. Scripted draws take their numbers in the order the code asks for
 * them, while counters and props are set directly in the shared model.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestBase.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/RunningManager.h"

namespace {

// Heroes H1 and H3 have quality 1 and H2 has quality 2. The hero under test is an owned H1 whose
// uid SetUp keeps in mHero.
class ApiHelperHeroTest : public BattleTestBase {
  protected:
    void SetUp() override {
        BattleTestBase::SetUp();
        Hero("H1", 1);
        Hero("H2", 2);
        Hero("H3", 1);
        for (const char* id : {"Star_H1", "Skill_H1", "Star_H2", "Skill_H2"}) Prop(id);
        // A row holds the price for leaving its level: 10 Exp from level 1, then 20 Exp and
        // chapter 3 from level 2. Level 3 and star 2 are the last and cost 0.
        HeroLevel(1, 10, 0);
        HeroLevel(2, 20, 3);
        HeroLevel(3, 0, 0);
        HeroStar(1, 2);
        HeroStar(2, 0);
        Level(3, BattleType::Level);
        Config("TalentMaxLevel", "5");
        // Paid offers put their whole weight on level 1 and ad offers on level 3, so the offered
        // level tells which weights were used.
        Config("HeroSkillLevel", "1;2;3");
        Config("HeroSkillLevelWeight", "10;0;0");
        Config("ADHeroSkillLevelWeight", "0;0;10");
        for (const char* id : {"T2", "T3", "T4"}) Talent(id);
        Talent("T1");
        Talent("TX", 1, 0);
        Talent("TS", 3, 1);
        mHero = AddHero("H1");
    }

    static void HeroLevel(int level, int64_t exp, int chapter) {
        StaticDataInterface::MantisHeroLevel.mDatas.insert_or_assign(
            level, Static_MantisHeroLevel_t{level, exp, 1, chapter});
    }
    static void HeroStar(int star, int64_t cost) {
        StaticDataInterface::MantisHeroStar.mDatas.insert_or_assign(star,
                                                                    Static_MantisHeroStar_t{star, cost, 1});
    }
    // Looked up anew on each call and not kept as a reference, because a test may restart the
    // model in between.
    MyHeroMantisInfo& TheHero() { return Model().mMyHeroMantisInfos.at(mHero); }

    static int UpLevel(int64_t uid) {
        int code = -1;
        ApiHelper::HeroMantisUpLevel(uid, [&](int c) { code = c; });
        return code;
    }
    static int UpStar(int64_t uid) {
        int code = -1;
        ApiHelper::HeroMantisUpStar(uid, [&](int c) { code = c; });
        return code;
    }
    // An empty result can mean a refusal or an offer without candidates; mCode tells them apart.
    std::vector<TalentInfo> Offer(bool isAds = false) {
        std::vector<TalentInfo> offer;
        ApiHelper::HeroMantisStartUpTalent(mHero, isAds,
                                           [&](int code, const std::vector<TalentInfo>* talents) {
                                               mCode = code;
                                               if (talents) offer = *talents;
                                           });
        return offer;
    }
    int Apply(const TalentInfo& talent, const std::string& removeID = "") {
        int code = -1;
        ApiHelper::HeroMantisReplaceTalent(mHero, talent, removeID, [&](int c) { code = c; });
        return code;
    }
    GoodsList Draw(bool isAds = false) {
        GoodsList goods;
        ApiHelper::DrawCardByHeroMantis(isAds, [&](int code, const GoodsList* list) {
            mCode = code;
            if (list) goods = *list;
        });
        return goods;
    }
    // The two entries in the lists for quality, chance, preface, increment and floor belong to
    // quality 1 and quality 2 in that order. A floor of 10 forces a hero of its quality on the
    // tenth draw without one, and a floor of 0 means there is none.
    static void Pool(const std::string& floors = "10;0") {
        Static_DrawCard_t pool;
        pool.Id = 1;
        pool.HeroProbability = 0.5f;
        pool.HeroQuality = "1;2";
        pool.HeroQualityProbability = "0.6;0.3";
        pool.IncrementalPrefaceNum = "0;5";
        pool.IncrementalProbability = "0;0.1";
        pool.Floors = floors;
        pool.Prop = "Gold;Exp";
        pool.PropNum = "5;6";
        pool.PropWeight = "1;1";
        pool.MoneyProp = "Diamond";
        pool.Price = "10";
        StaticDataInterface::DrawCard.mDatas.insert_or_assign(1, pool);
    }
    static int64_t Times(int quality) { return Model().mDrawCardHeroMantisTimes[quality]; }

    int64_t mHero = 0;
    int mCode = -1;
};

TEST_F(ApiHelperHeroTest, LevelUpPaysExpUntilTheChapterGateAndTheLastLevel) {
    EXPECT_EQ(UpLevel(42), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("不存在的螳螂"));
    EXPECT_EQ(UpLevel(mHero), ApiHelper::kRefused) << "no Exp";
    EXPECT_EQ(TheHero().level, 1);

    Model().UpdateProps("Exp", 15);
    EXPECT_EQ(UpLevel(mHero), ApiHelper::kDone);
    EXPECT_EQ(TheHero().level, 2);
    EXPECT_EQ(Held("Exp"), 5);

    // 5 + 100 Exp covers the 20 needed, so the refusal comes from the chapter gate alone. Reaching
    // chapter 3 opens it; the chapter need not be passed.
    Model().UpdateProps("Exp", 100);
    EXPECT_EQ(UpLevel(mHero), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("需解锁Level3"));
    Model().mChapterID = 3;
    EXPECT_EQ(UpLevel(mHero), ApiHelper::kDone);

    mTips.clear();
    Model().mProps["Exp"] = 0;
    EXPECT_EQ(UpLevel(mHero), ApiHelper::kRefused);
    EXPECT_EQ(mTips, std::vector<std::string>{"螳螂已达最大等级"}) << "before any cost is looked at";
}

TEST_F(ApiHelperHeroTest, StarUpPaysTheHerosOwnMaterialUpToTheLastStar) {
    EXPECT_EQ(UpStar(mHero), ApiHelper::kRefused);
    Model().UpdateProps("Star_H1", 2);
    EXPECT_EQ(UpStar(mHero), ApiHelper::kDone);
    EXPECT_EQ(TheHero().star, 2);
    EXPECT_EQ(Held("Star_H1"), 0);
    EXPECT_EQ(UpStar(mHero), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("螳螂已达最大星级"));
}

TEST_F(ApiHelperHeroTest, OfferNeedsItsMaterialUnlessByAdAndHoldsThreeDifferentRaisableTalents) {
    Offer();
    EXPECT_EQ(mCode, ApiHelper::kRefused);
    Model().UpdateProps("Skill_H1", 2);
    // The hero holds T1 at level 1, so the drawn level 1 would change nothing and is offered as 2.
    TheHero().talentInfos.insert_or_assign("T1", TalentInfo{"T1", 1});
    const std::vector<TalentInfo> offer = Offer();
    EXPECT_EQ(mCode, ApiHelper::kDone);
    EXPECT_EQ(Held("Skill_H1"), 0);
    ASSERT_EQ(offer.size(), 3u);
    std::set<std::string> ids;
    for (const TalentInfo& talent : offer) {
        ids.insert(talent.Id);
        EXPECT_NE(talent.Id, "TX");
        EXPECT_NE(talent.Id, "TS");
        EXPECT_EQ(talent.level, talent.Id == "T1" ? 2 : 1) << talent.Id << ": above the held level";
    }
    EXPECT_EQ(ids.size(), 3u);

    for (const TalentInfo& talent : Offer(true)) EXPECT_EQ(talent.level, 3) << "ad weights";
    EXPECT_EQ(mCode, ApiHelper::kDone);
}

TEST_F(ApiHelperHeroTest, OfferWithFewerEligibleTalentsEndsWithWhatThereIs) {
    // Level 5 equals TalentMaxLevel, which takes a talent out of the choice; of T1 to T4 just T4
    // is left.
    for (const char* id : {"T1", "T2", "T3"}) TheHero().talentInfos.insert_or_assign(id, TalentInfo{id, 5});
    Model().UpdateProps("Skill_H1", 2);
    const std::vector<TalentInfo> offer = Offer();
    EXPECT_EQ(mCode, ApiHelper::kDone);
    EXPECT_EQ(offer, (std::vector<TalentInfo>{{"T4", 1}}));

    TheHero().talentInfos.insert_or_assign("T4", TalentInfo{"T4", 5});
    EXPECT_TRUE(Offer(true).empty());
    EXPECT_EQ(mCode, ApiHelper::kDone);
}

TEST_F(ApiHelperHeroTest, OnlyOneCandidateOfThePaidOfferIsApplied) {
    EXPECT_EQ(Apply({"T2", 1}), ApiHelper::kRefused) << "nothing offered";
    EXPECT_TRUE(Tipped("请先选择天赋"));
    const std::vector<TalentInfo> offer = Offer(true);
    ASSERT_FALSE(offer.empty());
    // A refused choice leaves the offer open, as the next call with the right level shows. A
    // successful one closes it for the other candidates too.
    EXPECT_EQ(Apply({offer[0].Id, offer[0].level + 1}), ApiHelper::kRefused) << "not the offered level";
    EXPECT_EQ(Apply(offer[0]), ApiHelper::kDone);
    EXPECT_EQ(TheHero().talentInfos.at(offer[0].Id), offer[0]);
    ASSERT_GE(offer.size(), 2u);
    EXPECT_EQ(Apply(offer[1]), ApiHelper::kRefused) << "the offer is used up";
    EXPECT_FALSE(TheHero().talentInfos.contains(offer[1].Id));
}

// The material is paid when the offer is made, so the offer is saved with the model and a restart
// before choosing keeps it; the choice closes it.
TEST_F(ApiHelperHeroTest, APaidOfferSurvivesARestart) {
    const std::vector<TalentInfo> offer = Offer(true);
    ASSERT_FALSE(offer.empty());
    Model().mDataIsChanged = true;
    Model().SaveData();
    ASSERT_FALSE(Model().mDataIsChanged);
    Restart();
    ASSERT_TRUE(Model().mHeroTalentOffers);
    EXPECT_EQ(Model().mHeroTalentOffers->at(mHero), offer);
    EXPECT_EQ(Apply(offer.back()), ApiHelper::kDone);
    EXPECT_EQ(TheHero().talentInfos.at(offer.back().Id), offer.back());
    EXPECT_FALSE(Model().mHeroTalentOffers) << "no offer is left open";
    EXPECT_TRUE(Model().mDataIsChanged);
}

TEST_F(ApiHelperHeroTest, FullHeroOnlyRaisesHeldTalentsUnlessOneIsRemoved) {
    for (const char* id : {"A", "B", "C", "D", "E", "F"})
        TheHero().talentInfos.insert_or_assign(id, TalentInfo{id, 1});
    // Calls the model directly, past the offer check of ApiHelper. Six talents fill the hero, so
    // T1 is dropped until B makes room for it.
    Model().HeroMantisReplaceTalent(mHero, {"T1", 2}, "");
    EXPECT_FALSE(TheHero().talentInfos.contains("T1"));
    Model().HeroMantisReplaceTalent(mHero, {"A", 3}, "");
    EXPECT_EQ(TheHero().talentInfos.at("A").level, 3);
    Model().HeroMantisReplaceTalent(mHero, {"A", 2}, "");
    EXPECT_EQ(TheHero().talentInfos.at("A").level, 3) << "never lowered";
    Model().HeroMantisReplaceTalent(mHero, {"T1", 2}, "B");
    EXPECT_EQ(TheHero().talentInfos.at("T1").level, 2);
    EXPECT_FALSE(TheHero().talentInfos.contains("B"));
}

TEST_F(ApiHelperHeroTest, PaidDrawTestsItsPriceFirstAndAdDrawNeedsACharge) {
    Pool();
    // One short of the price of 10. A refused draw must leave the index alone, because the index
    // picks the row of DrawCardList and a step would skip one.
    Model().mProps["Diamond"] = 9;
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(mCode, ApiHelper::kRefused);
    EXPECT_EQ(Model().mDrawCardListHeroMantisIndex, 0);
    EXPECT_EQ(Held("Diamond"), 9);

    Model().mDrawCardHeroMantisAdsTimes = 0;
    EXPECT_TRUE(Draw(true).empty());
    EXPECT_EQ(mCode, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("请等待广告次数恢复"));
    EXPECT_EQ(Model().mDrawCardListHeroMantisIndex, 0);

    StaticDataInterface::DrawCard.mDatas.clear();
    Draw(true);
    EXPECT_EQ(mCode, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("不存在的卡池1"));
}

TEST_F(ApiHelperHeroTest, PityFloorGivesAHeroOfItsQualityAndResetsTheLowerCounters) {
    Pool();
    Model().mProps["Diamond"] = 10;
    Model().mDrawCardHeroMantisTimes[0] = 5;
    // Nine draws without quality 1 make this the tenth, which meets the floor of 10. Counters 0
    // and 1, up to the quality given, return to 0, while that of quality 2 goes on from 2 to 3.
    Model().mDrawCardHeroMantisTimes[1] = 9;
    Model().mDrawCardHeroMantisTimes[2] = 2;
    engine::Random::Instance().Script({1, 0, 2});  // the second hero of quality 1, then Gold and Exp
    const GoodsList goods = Draw();
    EXPECT_EQ(mCode, ApiHelper::kDone);
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_EQ(goods[0].type, GoodsType::HeroMantis);
    EXPECT_EQ(goods[0].ID, "H3");
    EXPECT_EQ(goods[1].ID, "Gold");
    EXPECT_EQ(goods[2].ID, "Exp");
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_EQ(Times(0), 0);
    EXPECT_EQ(Times(1), 0);
    EXPECT_EQ(Times(2), 3);
    EXPECT_EQ(Model().mDrawCardListHeroMantisIndex, 1);
}

TEST_F(ApiHelperHeroTest, DrawWithoutAHeroGivesThreePropsAndCountsEveryQuality) {
    Pool();
    // The chance for a hero is 0.5, and a draw of exactly 0.5 misses it. The next three numbers
    // pick Gold, Gold and Exp, and equal props stay separate entries.
    engine::Random::Instance().Script({0.5, 0, 0, 2});
    const GoodsList goods = Draw(true);
    EXPECT_EQ(mCode, ApiHelper::kDone);
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_EQ(goods[2].ID, "Exp");
    EXPECT_EQ(Times(1), 1);
    EXPECT_EQ(Times(2), 1);
    EXPECT_EQ(Model().mDrawCardHeroMantisAdsTimes, 9);
}

// The script first gives 0.1, below HeroProbability, so the draw goes on to the qualities. There
// r2 is compared with their chances, and the final 0 picks the first hero of the quality found.
struct ChanceCase {
    int64_t pastQuality2;  // draws since the last hero of quality 2
    float r2;
    const char* hero;
};

class DrawChanceTest : public ApiHelperHeroTest, public testing::WithParamInterface<ChanceCase> {};

TEST_P(DrawChanceTest, ChancesAreThresholdsRaisedByDrawsPastTheirPreface) {
    Pool("0;0");
    Model().mDrawCardHeroMantisTimes[2] = GetParam().pastQuality2;
    engine::Random::Instance().Script({0.1, GetParam().r2, 0});
    EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(), GetParam().hero);
}

// Quality 1 has the threshold 0.6, which 0.6 itself still meets, and it wins at 0.3, where quality
// 2 would match too. The thresholds are not added up, since 0.6 + 0.3 would cover 0.7. To meet
// 0.7, quality 2 has to climb from 0.3 by four steps of 0.1 beyond its preface of 5, so 7 past
// draws miss and 9 succeed.
INSTANTIATE_TEST_SUITE_P(Draws, DrawChanceTest,
                         testing::Values(ChanceCase{0, 0.6f, "H1"}, ChanceCase{7, 0.7f, ""},
                                         ChanceCase{9, 0.7f, "H2"}, ChanceCase{0, 0.3f, "H1"}));

TEST_F(ApiHelperHeroTest, OverrideAndScriptedDrawsComeBeforeChance) {
    Pool();
    StaticDataInterface::DrawCardList.mDatas.insert_or_assign(1, Static_DrawCardList_t{1, "H2"});
    // The index names the row of DrawCardList directly, and no random number is scripted for this
    // call.
    Model().mDrawCardListHeroMantisIndex = 1;
    EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(), "H2");
    Model().mDrawCardListHeroMantisIndex = 2;
    engine::Random::Instance().Script({0.9});
    EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(), "") << "no scripted row, chance missed";
    RunningManager* running =
        engine::World::Instance().GetActiveScene().CreateObject("Running")->AddComponent<RunningManager>();
    // The override needs no number from the script and is emptied by the draw that uses it, so it
    // holds for one draw.
    running->GMNextDrawCardHeroMantisID = "H3";
    EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(), "H3");
    EXPECT_EQ(running->GMNextDrawCardHeroMantisID, "");
}

}  // namespace
