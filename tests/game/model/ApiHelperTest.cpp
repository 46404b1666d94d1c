/*
 * Checks the rules by which ApiHelper changes the player's state: costs and grants of props, goods
 * of other kinds, upgrades, ad and farm rewards, mantis care and selling. A test sets up tables or
 * model fields, makes the call and compares the model and the answer code with what is expected,
 * along with the tips, effects, dialogs and routed messages recorded by the base class. Prop
 * amounts are signed, with a negative one for a cost. The sums start from the 500 Gold of the base
 * unless a test sets its own.
 */
#include "model/ApiHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include "RulesTestBase.h"
#include "engine/core/Random.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/GameSettings.h"

namespace {

// Keeps a reference to the given variable, which has to live as long as the callback.
ApiHelper::CodeCallback Into(int& code) {
    return [&code](int c) { code = c; };
}

class ApiHelperTest : public RulesTestBase {};

// ---- shortage rule -------------------------------------------------------------------------------

struct ShortageCase {
    const char* name;
    // Opens ADGoldInsufficient. Where it is false the test opens nothing and so relies on the gate
    // being closed from the start.
    bool gateOpen;
    // Ad rewards for missing gold already taken; 2 is the limit.
    int adsUsed;
    Vorn::Settings::AD_SHOW_TYPE adMode;
    bool showsDialog;
};

// The ad offer needs an open gate, a count below the limit and ads switched on. The first case
// meets the three conditions and each later one breaks exactly one of them, so a failing case
// points to its condition.
class ShortageTest : public ApiHelperTest, public ::testing::WithParamInterface<ShortageCase> {};

TEST_P(ShortageTest, AShortageOffersTheAdWhenItCanMakeItGoodOtherwiseTips) {
    const ShortageCase& c = GetParam();
    if (c.gateOpen) Gate("ADGoldInsufficient", 0);
    GameSettings::Instance().AdShowType = c.adMode;
    // 50 held against a cost of 100. Either the dialog or the tip appears, not both, or the player
    // would be told twice.
    Model().mProps["Gold"] = 50;
    Model().mGoldEnoughAdsTimes = c.adsUsed;
    EXPECT_FALSE(ApiHelper::PropsIsEnough("Gold", -100, true));
    if (c.showsDialog) {
        ASSERT_NE(LastDialog(Constant::PropNoEnoughDialog), nullptr);
        EXPECT_EQ(Param<std::string>(*LastDialog(Constant::PropNoEnoughDialog), "propID"), "Gold");
        EXPECT_TRUE(mTips.empty());
    } else {
        EXPECT_TRUE(mDialogs.empty());
        EXPECT_EQ(mTips, std::vector<std::string>{"金币不足"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortageTest,
    ::testing::Values(ShortageCase{"AdOffered", true, 0, Vorn::Settings::AD_SHOW_TYPE::Simulation, true},
                      ShortageCase{"CountUsedUp", true, 2, Vorn::Settings::AD_SHOW_TYPE::Simulation, false},
                      ShortageCase{"GateClosed", false, 0, Vorn::Settings::AD_SHOW_TYPE::Simulation, false},
                      ShortageCase{"AdsOff", true, 0, Vorn::Settings::AD_SHOW_TYPE::Close, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApiHelperTest, ShortageChecksWithoutTipsOrWithEnoughShowNothing) {
    Model().mProps["Gold"] = 50;
    // Spending exactly what is held is allowed, and a positive amount passes even for a prop that
    // is not held.
    EXPECT_TRUE(ApiHelper::PropsIsEnough("Gold", -50, true));
    EXPECT_TRUE(ApiHelper::PropsIsEnough("Missing", 5, true));
    EXPECT_FALSE(ApiHelper::PropsIsEnough("Gold", -51, false));
    EXPECT_TRUE(mTips.empty());
    // Two empty lists mean no cost and pass. Lists of different length fail without a tip, even
    // with tips switched on.
    EXPECT_TRUE(ApiHelper::PropsIsEnough("", "", true));
    EXPECT_FALSE(ApiHelper::PropsIsEnough("Gold;Exp", "-1", true));
    EXPECT_TRUE(mTips.empty());
}

TEST_F(ApiHelperTest, APropNamedTwiceInACostIsCheckedOnItsSum) {
    Model().mProps["Gold"] = 500;
    // 250 twice is exactly the 500 held. 300 twice would pass if the entries were tested singly,
    // yet needs 600; the upgrade below must therefore be refused before its first half is paid.
    EXPECT_TRUE(ApiHelper::PropsIsEnough("Gold;Gold", "-250;-250", true));
    EXPECT_FALSE(ApiHelper::PropsIsEnough("Gold;Gold", "-300;-300", true));
    EXPECT_EQ(mTips, std::vector<std::string>{"金币不足"});

    StaticDataInterface::StrengthenLevel.EditRows([](auto& rows) { rows.clear(); });
    UpgradeRow(StrengthType::BreedSlot, 1, 6, "Gold;Gold", "-300;-300");
    int code = -1;
    ApiHelper::UpLevelStrength(StrengthType::BreedSlot, Into(code));
    EXPECT_EQ(code, ApiHelper::kRefused);
    EXPECT_EQ(Held("Gold"), 500);
    EXPECT_EQ(Model().mStrengthInfos.at(StrengthType::BreedSlot), 0);
}

// ---- prop changes ------------------------------------------------------------------------------------

TEST_F(ApiHelperTest, UpdatePropsGrantsWithFeedbackAndRefusesUnknownPropsAndOverdrafts) {
    Model().mProps["Gold"] = 100;
    const GoodsList granted = ApiHelper::UpdateProps("Gold", 40, ShowRewardEffectType::Slip, {1, 2, 3});
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].count, 40);
    EXPECT_EQ(Held("Gold"), 140);
    ASSERT_EQ(mEffects.size(), 1u);
    EXPECT_EQ(mEffects[0].type, ShowRewardEffectType::Slip);
    EXPECT_EQ(mEffects[0].position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(RouteCount(Constant::MSG_UPDATE_PROPS), 1);

    // One more than the 140 held: nothing is taken, and the message count stays at 1 because there
    // is no change to announce.
    EXPECT_TRUE(ApiHelper::UpdateProps("Gold", -141).empty());
    EXPECT_EQ(Held("Gold"), 140);
    EXPECT_EQ(RouteCount(Constant::MSG_UPDATE_PROPS), 1);
    EXPECT_TRUE(ApiHelper::UpdateProps("Nope", 1).empty());
    EXPECT_EQ(mTips.back(), "道具不存在:Nope");
    EXPECT_FALSE(Model().mProps.contains("Nope"));
}

TEST_F(ApiHelperTest, ListFormsNeedMatchingListsAndApplyEachPairOnItsOwn) {
    Model().mProps["Gold"] = 10;
    // Two names against one amount refuse the list as a whole. In the matching list below the
    // entries stand alone: Exp gains 7, while -20 Gold against 10 is dropped and missing from the
    // result.
    EXPECT_TRUE(ApiHelper::UpdateProps("Gold;Exp", "5").empty());
    EXPECT_EQ(Held("Gold"), 10);
    const GoodsList granted = ApiHelper::UpdateProps("Exp;Gold", "7;-20");
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(Held("Exp"), 7);
    EXPECT_EQ(Held("Gold"), 10);
    EXPECT_TRUE(ApiHelper::UpdateGoods("1;1", "Exp", "1;2").empty());
    // Type 1 grants a prop and type 3 a mantis. The amount 9 for M3 still yields a single entry,
    // so the result has 2.
    EXPECT_EQ(ApiHelper::UpdateGoods("1;3", "Exp;M3", "2;9").size(), 2u);
    EXPECT_EQ(Held("Exp"), 9);
}

TEST_F(ApiHelperTest, TimedGoldBecomesTheChaptersGoldOffer) {
    const GoodsList granted = ApiHelper::UpdateProps("TimeGold30", 2);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].ID, "Gold");
    EXPECT_EQ(granted[0].count, 600);  // 10 gold a minute for 30 minutes, twice
    // The prop is exchanged on receipt: 500 + 600 makes 1100 Gold, and nothing is stored under its
    // own ID.
    EXPECT_EQ(Held("Gold"), 1100);
    EXPECT_FALSE(Model().mProps.contains("TimeGold30"));
}

TEST_F(ApiHelperTest, ARandomMantisPropAddsARealMantis) {
    const size_t before = Model().mMyMantisInfos.size();
    // The scripted 0 fixes the random choice. What matters is that the answer names a mantis that
    // is in the collection under its uid, and that no prop is stored under the species ID.
    engine::Random::Instance().Script({0});
    const GoodsList granted = ApiHelper::UpdateProps("RandomMantis", 1);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].type, GoodsType::Mantis);
    EXPECT_EQ(Model().mMyMantisInfos.size(), before + 1);
    ASSERT_TRUE(granted[0].mantisInfo.has_value());
    EXPECT_TRUE(Model().mMyMantisInfos.contains(granted[0].mantisInfo->uid));
    EXPECT_EQ(StaticDataInterface::MantisType.GetMantisType(granted[0].ID)->Quality, 101);
    EXPECT_FALSE(Model().mProps.contains(granted[0].ID));
}

TEST_F(ApiHelperTest, PropArithmeticSaturatesAtTheLimits) {
    Model().mProps["Gold"] = std::numeric_limits<int64_t>::max() - 1;
    ApiHelper::UpdateProps("Gold", 10);
    EXPECT_EQ(Held("Gold"), std::numeric_limits<int64_t>::max());
    // The largest value plus the smallest is -1, which is an overdraft and refused. Negating the
    // smallest value in order to compare it would overflow.
    EXPECT_TRUE(ApiHelper::UpdateProps("Gold", std::numeric_limits<int64_t>::min()).empty());
}

// ---- goods of every kind ---------------------------------------------------------------------------------

TEST_F(ApiHelperTest, AHeroGrantedTwiceGivesItsStarUpMaterialTheSecondTime) {
    Static_MantisHero_t hero;
    hero.Id = "H1";
    hero.StarUpMaterial = "MantisSoul";
    hero.StarUpMaterialNum = 5;
    StaticDataInterface::MantisHero.mDatas.insert_or_assign("H1", hero);
    Answer first, second, unknown;
    ApiHelper::AddHeroMantis("H1", Into(first));
    // The second H1 becomes 5 MantisSoul, its StarUpMaterial, and the collection still holds one
    // hero with one message sent. The unknown H9 answers without a list, unlike a refused sale,
    // which hands one over.
    ApiHelper::AddHeroMantis("H1", Into(second));
    ApiHelper::AddHeroMantis("H9", Into(unknown));
    ASSERT_EQ(first.goods.size(), 1u);
    EXPECT_EQ(first.goods[0].type, GoodsType::HeroMantis);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_ADD_HERO_MANTIS), 1);
    EXPECT_EQ(Model().mMyHeroMantisInfos.size(), 1u);
    ASSERT_EQ(second.goods.size(), 1u);
    EXPECT_EQ(second.goods[0].ID, "MantisSoul");
    EXPECT_EQ(Held("MantisSoul"), 5);
    EXPECT_EQ(unknown.code, ApiHelper::kRefused);
    EXPECT_FALSE(unknown.hasList);
    EXPECT_EQ(mTips, std::vector<std::string>{"不存在的螳螂H9"});
    EXPECT_EQ(ApiHelper::UpdateGoods(GoodsType::HeroMantis, "H1", 1).size(), 1u);
}

TEST_F(ApiHelperTest, AMantisGoodsKeepsItsRecordAndAMantisByIdTakesGradeThree) {
    GoodsInfo goods;
    goods.type = GoodsType::Mantis;
    goods.ID = "M3";
    MantisBaseInfo record;
    record.ID = "M3";
    // A mantis granted by ID gets 100, so 77 in the answer shows that the value came from this
    // record and was not worked out again.
    record.extraZiZhi = 77;
    goods.mantisInfo = record;
    const GoodsList granted = ApiHelper::UpdateGoods(goods);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_FLOAT_EQ(granted[0].mantisInfo->extraZiZhi, 77);
    EXPECT_EQ(granted[0].mantisIndex, Model().mMyMantisIndex);
    const GoodsList byId = ApiHelper::UpdateGoods(GoodsType::Mantis, "M3", 5);
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_FLOAT_EQ(byId[0].mantisInfo->extraZiZhi, 100);  // 1 × (120 - 20)
    EXPECT_EQ(RouteCount(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT), 2);
    EXPECT_TRUE(ApiHelper::UpdateGoods(GoodsType::Mantis, "M9", 1).empty());
    EXPECT_TRUE(ApiHelper::UpdateGoods(GoodsType::MantisPart, "P", 1).empty());
}

// ---- environment upgrades ------------------------------------------------------------------------------

TEST_F(ApiHelperTest, AnUpgradePaysRaisesTheLevelAndCountsItsTasks) {
    int code = -1;
    ApiHelper::UpLevelStrength(StrengthType::BreedSlot, Into(code));
    EXPECT_EQ(code, ApiHelper::kDone);
    EXPECT_EQ(Model().mStrengthInfos.at(StrengthType::BreedSlot), 1);
    EXPECT_EQ(Held("Gold"), 400);
    EXPECT_EQ(GameFunction::GetBreedSlotNumber(), 6);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), 2);
    EXPECT_TRUE(LogContains("custom_event_upgrade"));
    // Level 2 has no row, which ends the upgrades. The tip names the level asked for, not the one
    // held.
    ApiHelper::UpLevelStrength(StrengthType::BreedSlot, Into(code));
    EXPECT_EQ(code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "不存在的BreedSlot等级2");
}

TEST_F(ApiHelperTest, AnUpgradeLockedToTheCurrentChapterOpensOneChapterLater) {
    int code = -1;
    ApiHelper::UpLevelStrength(StrengthType::Attack, Into(code));
    EXPECT_EQ(code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "通过第1关可升级");
    // An upgrade locked to a chapter needs that chapter to be behind the player: it is refused
    // while chapter 1 is current and goes through in chapter 2.
    Model().mChapterID = 2;
    ApiHelper::UpLevelStrength(StrengthType::Attack, Into(code));
    EXPECT_EQ(code, ApiHelper::kDone);
}

TEST_F(ApiHelperTest, ANewMarkOnAnUpgradePageIsClearedOnce) {
    Model().InitStrengthPageGroup();
    ApiHelper::RemoveStrengthPageIndex(StrengthPageGroupType::Breed);
    // The second call finds the mark gone and must not send another message.
    ApiHelper::RemoveStrengthPageIndex(StrengthPageGroupType::Breed);
    EXPECT_FALSE(Model().mStrengthPageGroups.at(StrengthPageGroupType::Breed));
    EXPECT_EQ(RouteCount(Constant::MSG_UPDATE_PROPS), 1);
}

// ---- rewards ------------------------------------------------------------------------------------------

TEST_F(ApiHelperTest, TheAdBoxPaysOnlyWhenItIsOnShowAndAlternatesGoldAndDiamonds) {
    Answer refused;
    ApiHelper::ReceiveAdsBoxReward(Into(refused));
    EXPECT_EQ(refused.code, ApiHelper::kRefused);
    EXPECT_EQ(Model().mAdsBoxNumber, 0);

    ApiHelper::TriggerAdsBox();
    Answer first;
    ApiHelper::ReceiveAdsBoxReward(Into(first));
    ASSERT_EQ(first.goods.size(), 1u);
    EXPECT_EQ(first.goods[0].ID, "Gold");
    EXPECT_EQ(first.goods[0].count, 300);
    EXPECT_EQ(Model().mAdsBoxStatus, AdsBoxStatus::Hide);
    EXPECT_EQ(Model().mAdsBoxDownTime, 600);
    EXPECT_EQ(Model().mAdsBoxReceiveTimes, 1);
    ApiHelper::TriggerAdsBox();  // its countdown still runs
    EXPECT_EQ(Model().mAdsBoxStatus, AdsBoxStatus::Hide);
    // 599 steps of the 600 leave 1, and the 5 taken off for offline time then have to stop at 0
    // and not go to -4.
    for (int second = 0; second < 599; ++second) Model().AdsBoxDownTime();
    Model().OffLineAdsDownTime(5);
    EXPECT_EQ(Model().mAdsBoxDownTime, 0);
    ApiHelper::TriggerAdsBox();
    Answer second;
    ApiHelper::ReceiveAdsBoxReward(Into(second));
    EXPECT_EQ(second.goods.at(0).ID, "Diamond");
    EXPECT_EQ(second.goods.at(0).count, 10);
}

TEST_F(ApiHelperTest, ShortageAdRewardsCountPerDayAndSoulAndGodDiamondShareTheGoldCount) {
    Answer a, b, c, d;
    ApiHelper::ReceiveGoldNotEnoughAdsReward(Into(a));
    EXPECT_EQ(a.goods.at(0).count, 1200);  // 10 a minute × 60 × 2 by ad
    // Gold and soul together fill the shared limit of 2, so the third kind is refused on its first
    // request. The egg skip has a count of its own and still goes through.
    ApiHelper::ReceiveMantisSoulNotEnoughAdsReward(Into(b));
    EXPECT_EQ(Held("MantisSoul"), 100);
    ApiHelper::ReceiveDiamondGodNotEnoughAdsReward(Into(c));
    EXPECT_EQ(c.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "今日次数已达上限");
    EXPECT_EQ(Model().mGoldEnoughAdsTimes, 2);
    ApiHelper::ReceiveSkipBreedEggAdsReward(Into(d));
    EXPECT_EQ(Held("SkipTime"), 6);
    EXPECT_EQ(Model().mSkipBreedEggAdsTimes, 1);
}

TEST_F(ApiHelperTest, AnEmptyShortageRewardIsRefusedWithoutSpendingTheCount) {
    // With the reward at 0 in each chapter, the refusal does not depend on which one is current.
    for (auto& [id, chapter] : StaticDataInterface::Chapter.mDatas) chapter.ADDiamondReward = 0;
    Answer answer;
    ApiHelper::ReceiveDiamondNotEnoughAdsReward(Into(answer));
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_EQ(Model().mDiamondEnoughAdsTimes, 0);
    EXPECT_EQ(mTips.size(), 1u);
}

TEST_F(ApiHelperTest, AnIntruderPaysTheAmountsOfItsDrawnWeight) {
    Static_Intruder_t row;
    row.Id = "I1";
    row.RewardPropType = "Gold;Exp";
    row.RewardPropNum1 = "1;0";
    row.RewardPropNum2 = "5;6";
    // One amount for two props, so the row is refused when this list is drawn, although it pays
    // with the second.
    row.RewardPropNum3 = "7";
    row.RewardPropNumWeight = "10;10;10";
    StaticDataInterface::Intruder.mDatas.insert_or_assign("I1", row);
    Answer second, third, unknown;
    // With weights 10;10;10 a draw of 15 falls into the second share, after 10 and up to 20, and
    // pays 5 Gold and 6 Exp; 25 falls into the third.
    engine::Random::Instance().Script({15});
    ApiHelper::ReceiveIntruderReward("I1", Into(second));
    EXPECT_EQ(second.goods.size(), 2u);
    EXPECT_EQ(Held("Exp"), 6);
    engine::Random::Instance().Script({25});
    ApiHelper::ReceiveIntruderReward("I1", Into(third));
    EXPECT_EQ(third.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "入侵奖励数据配置不正确");
    ApiHelper::ReceiveIntruderReward("I9", Into(unknown));
    EXPECT_EQ(mTips.back(), "不存在的入侵id:I9");
}

TEST_F(ApiHelperTest, FarmRewardsRestartTheButterflyAndPayAwayGoldOnce) {
    Model().mButterflyCD = 0;
    ApiHelper::ReceiveButterflyReward();
    EXPECT_EQ(Model().mButterflyCD, 120);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), 1);

    UpgradeRow(StrengthType::GoldDrops, 0, 10);
    UpgradeRow(StrengthType::Snail, 0, 20);
    // Too short a time to pay, and it stays on the counter instead of being lost. A payment sets
    // the counter to 0, so the same time does not pay twice.
    Model().mMantisFallGoldOffLineTime = 4;
    ApiHelper::ReceiveMantisFllGold();
    EXPECT_EQ(Model().mMantisFallGoldOffLineTime, 4);
    Model().mMantisFallGoldOffLineTime = 100;
    ApiHelper::ReceiveMantisFllGold();
    EXPECT_EQ(Held("Gold"), 500 + 100);  // 0.5 × 1 × 10 × (100 / 10) × 2 mantises
    EXPECT_EQ(Model().mMantisFallGoldOffLineTime, 0);
}

// ---- mantis care --------------------------------------------------------------------------------------

TEST_F(ApiHelperTest, AptitudeStopsAtItsMaximum) {
    const int64_t uid = Own("M1", MantisPlace::Breed, 98);
    float applied = -1;
    int code = -1;
    const auto into = [&](int c, float v) {
        code = c;
        applied = v;
    };
    // 98 + 5 would pass the maximum of 100, so 2 is added, and the callback reports that 2 and not
    // the 5 asked for.
    ApiHelper::UpMyMantisZiZhi(uid, 5, into);
    EXPECT_EQ(code, ApiHelper::kDone);
    EXPECT_FLOAT_EQ(applied, 2);
    EXPECT_FLOAT_EQ(Mantis(uid).extraZiZhi, 100);
    ApiHelper::UpMyMantisZiZhi(uid, 5, into);
    EXPECT_EQ(code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "螳螂资质已达最大");
    ApiHelper::UpMyMantisZiZhi(12345, 5, into);
    EXPECT_EQ(mTips.back(), "不存在的螳螂");
}

TEST_F(ApiHelperTest, TalentsRespectTheCapacityAndTheMaximumLevel) {
    const int64_t uid = Own("M2");
    std::vector<int> codes;
    const auto into = [&](int c) { codes.push_back(c); };
    ApiHelper::AddMantisTalent(uid, "T1", 3, into);
    ApiHelper::AddMantisTalent(uid, "T1", 1, into);  // already held: nothing would change
    ApiHelper::AddMantisTalent(uid, "T2", 1, into);
    ApiHelper::AddMantisTalent(uid, "T3", 1, into);  // capacity 2
    ApiHelper::UpLevelMyMantisTalent(uid, "T1", into);
    ApiHelper::UpLevelMyMantisTalent(uid, "T2", into);
    ApiHelper::RemoveMyMantisTalent(uid, "T9", into);
    ApiHelper::RemoveMyMantisTalent(uid, "T2", into);
    // 0 is kDone and 10 is kRefused, in call order. The repeated T1 and the T3 beyond the capacity
    // are refused, T1 at level 3 cannot rise, and T9 is not held. Once T2 is removed, T1 remains.
    EXPECT_EQ(codes, (std::vector<int>{0, 10, 0, 10, 10, 0, 10, 0}));
    EXPECT_EQ(mTips,
              (std::vector<std::string>{"螳螂已有该天赋", "螳螂天赋已满", "天赋已满级", "不存在的天赋"}));
    EXPECT_EQ(Mantis(uid).talentInfos.size(), 1u);
}

TEST_F(ApiHelperTest, PlacesHungerAndLocks) {
    const int64_t uid = Own("M1");
    std::vector<int> codes;
    const auto into = [&](int c) { codes.push_back(c); };
    ApiHelper::UpdateMantisStatus(uid, MantisPlace::TreeHole, into);
    const int64_t second = Own("M1");
    ApiHelper::UpdateMantisStatus(second, MantisPlace::TreeHole, into);
    // The two mantises above hold both places, so the third is refused and must not push either of
    // them out.
    ApiHelper::UpdateMantisStatus(Own("M1", MantisPlace::None), MantisPlace::TreeHole, into);  // 2 places
    ApiHelper::UpdateMyMantisHunger(uid, 42, into);
    ApiHelper::LockMantis(uid, true, into);
    ApiHelper::LockMantis(7, true, into);
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 10, 0, 0, 10}));
    EXPECT_EQ(mTips, (std::vector<std::string>{"树洞的螳螂太多了", "不存在的螳螂"}));
    EXPECT_FLOAT_EQ(Mantis(uid).hunger, 42);
    EXPECT_TRUE(Mantis(uid).isLock);
    EXPECT_TRUE(GameFunction::JudgeMantisPosition(second, MantisPlace::TreeHole));
}

TEST_F(ApiHelperTest, FoodAndTheBreedBoost) {
    Model().mFoodCount = 3;
    std::vector<int> codes;
    const auto into = [&](int c) { codes.push_back(c); };
    ApiHelper::StartFooding(4, into);
    // Subtracting a negative amount would add food, so it is refused just like 4 out of 3. Taking
    // exactly 3 empties the store.
    ApiHelper::StartFooding(-2, into);
    ApiHelper::StartFooding(3, into);
    EXPECT_EQ(Model().mFoodCount, 0);
    // The three steps add up to 480, and the fourth call is refused without adding to it.
    for (int i = 0; i < 4; ++i) ApiHelper::StartBreedBianYiDuring(into);
    EXPECT_EQ(codes, (std::vector<int>{10, 10, 0, 0, 0, 0, 10}));
    EXPECT_EQ(Model().mBreedHelperTime, 60 + 120 + 300);
    EXPECT_EQ(mTips.back(), "已达最大累计时间");
}

// ---- selling -------------------------------------------------------------------------------------------

class SellTest : public ApiHelperTest {
  protected:
    void SetUp() override {
        ApiHelperTest::SetUp();
        // The sale rules count the whole collection, so it is emptied before the three known
        // mantises go in. mA and mA2 are both M1, with mA stronger through its aptitude of 50, and
        // mB is the single M2.
        ClearCollection();
        mA = Own("M1", MantisPlace::Breed, 50);  // the strongest
        mA2 = Own("M1");
        mB = Own("M2");
    }
    int64_t mA = 0, mA2 = 0, mB = 0;
};

TEST_F(SellTest, TheSaleRulesKeepTwoNamesAndTheStrongest) {
    Answer b, a2, a;
    // Selling the single M2 would leave just M1 behind. The refusal still hands over a list.
    ApiHelper::SellMantis(mB, Into(b));
    EXPECT_EQ(b.code, ApiHelper::kRefused);
    EXPECT_TRUE(b.hasList);
    EXPECT_EQ(mTips.back(), "至少保留两种不同的螳螂");
    ApiHelper::SellMantis(mA, Into(a));
    EXPECT_EQ(mTips.back(), "不能出售最高战力的螳螂");

    // A third species, so that the collection keeps enough mantises and names once mA2 is sold.
    const int64_t extra = Own("M3", MantisPlace::Breed);
    ApiHelper::SellMantis(mA2, Into(a2));
    EXPECT_EQ(a2.code, ApiHelper::kDone);
    EXPECT_FALSE(Model().mMyMantisInfos.contains(mA2));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_REMOVE_MANTIS), 1);
    ASSERT_EQ(a2.goods.size(), 2u);
    EXPECT_EQ(Held("Exp"), 10);
    ASSERT_GE(mEffects.size(), 2u);
    // The goods of one sale are shown in different ways: the first slips from a fixed place, while
    // Exp flies.
    EXPECT_EQ(mEffects[0].type, ShowRewardEffectType::Slip);
    EXPECT_EQ(mEffects[0].position, (engine::Vector3{0, -6.8f, 0}));
    EXPECT_EQ(mEffects[1].id, "Exp");
    EXPECT_EQ(mEffects[1].type, ShowRewardEffectType::Fly);
    (void)extra;
}

TEST_F(SellTest, EqualFightPowersAreOrderedByCollectionOrder) {
    // Without mA the strongest is mB, and the two plain M1 have equal power. Equal ones need a
    // fixed order, or which of them counts as the stronger could change between calls.
    Model().mMyMantisInfos.erase(mA);
    const int64_t twin = Own("M1");
    const std::vector<MyMantisInfo*> sorted = GameFunction::SortMantisByFightPower();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->uid, mB);
    EXPECT_EQ(sorted[1]->uid, mA2);
    EXPECT_EQ(sorted[2]->uid, twin);
}

TEST_F(SellTest, LockedMantisesAndTooSmallCollectionsAreNeverSold) {
    Own("M3");
    Answer locked, quick;
    ApiHelper::LockMantis(mA2, true);
    ApiHelper::SellMantis(mA2, Into(locked));
    EXPECT_EQ(mTips.back(), "上锁螳螂不能出售");
    // mA, mB and the M3 are the strongest of their species and mA2 is locked, so the quick sale
    // finds nothing to sell and refuses.
    ApiHelper::QuicklySellMantis(Into(quick));
    EXPECT_EQ(quick.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips.back(), "没有可放生的螳螂");

    ClearCollection();
    Answer two;
    const int64_t one = Own("M1");
    Own("M2");
    // The sale would leave one mantis and also one name; the rule on the number is the one
    // reported.
    ApiHelper::SellMantis(one, Into(two));
    EXPECT_EQ(mTips.back(), "持有螳螂不能少于2只");
}

TEST_F(SellTest, QuickSellKeepsTheStrongestOfEachSpeciesAndAnswersTheSumOfItsSales) {
    Own("M3");
    const int64_t weak = Own("M1");
    Answer quick;
    // Of the three M1 just mA stays, while mB and the M3 are the single ones of their species. The
    // two sales bring two goods entries each, listed side by side to make 4, and 10 Exp each.
    ApiHelper::QuicklySellMantis(Into(quick));
    EXPECT_EQ(quick.code, ApiHelper::kDone);
    EXPECT_FALSE(Model().mMyMantisInfos.contains(mA2));
    EXPECT_FALSE(Model().mMyMantisInfos.contains(weak));
    EXPECT_TRUE(Model().mMyMantisInfos.contains(mA));
    EXPECT_EQ(quick.goods.size(), 4u);
    EXPECT_EQ(Held("Exp"), 20);
}

TEST_F(SellTest, ASaleHidesTheFarmsSellPrompt) {
    Own("M3");
    auto& scene = engine::World::Instance().GetActiveScene();
    BreedScene* farm = scene.CreateObject("Farm")->AddComponent<BreedScene>();
    engine::GameObject* prompt = scene.CreateObject("SellPrompt");
    // The farm reaches the prompt through this handle. The sale gets no reference to the farm, so
    // hiding the prompt depends on the BreedScene being in the active scene.
    farm->mNeedSellObject = engine::Handle<engine::GameObject>(prompt);
    ApiHelper::SellMantis(mA2);
    EXPECT_FALSE(prompt->IsActiveSelf());
}

}  // namespace
