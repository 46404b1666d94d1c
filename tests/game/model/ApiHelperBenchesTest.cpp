/*
 * Runs the specimen benches and the three-cup game of ApiHelper against the shared model, with
 * table rows filled in by SetUp. A bench is taken through start, countdown, collection and unlock,
 * and its slot record, the held props and the tips are compared along the way. The cup game is
 * driven by scripted random numbers, so the cups, prizes and moves of a play can be stated
 * exactly. Answers arrive through callbacks, which the helpers turn into return values, with mCode
 * keeping the code of the last play.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestBase.h"
#include "engine/core/Random.h"
#include "framework/Constant.h"
#include "model/ApiHelper.h"
#include "model/SanXianGuiDongInfo.h"

namespace {

// The static helpers start their code at -1, which is neither kDone nor kRefused, so a callback
// that was not run shows up as a failed comparison. They capture locals by reference and therefore
// need the callback to run before the ApiHelper call returns.
class ApiHelperBenchesTest : public BattleTestBase {
  protected:
    void SetUp() override {
        BattleTestBase::SetUp();
        Static_MantisType_t& m3 = Fighter("M3", 1, 10, 1);
        m3.SpecimenTime = 60;
        m3.RewardProp = "Gold;Diamond";
        m3.RewardPropNum = "50;2";
        Config("ADSpecimenCount", "3");
        Config("SanXianCount", "1");
        Config("SanXianMaxADCount", "1");
        // Row 1 has weight 0 and row 2 weight 1, so the whole weight of an ordinary draw lies on
        // row 2, while a guided play is recognised by the 2 moves of row 1.
        Game(1, "1;1;1", "Gold;Diamond;Exp", "10;20;30", "1;1;1", 2, 0);
        Game(2, "1;1", "Gold;Diamond", "100;200", "1;5", 3, 1);
    }

    // The four string lists run in parallel: one position in types, ids, counts and weights
    // describes one prize. Row 2 thus offers 100 Gold at weight 1 and 200 Diamond at weight 5. A
    // row with the same count is replaced, which lets a test override SetUp.
    static void Game(int count, const std::string& types, const std::string& ids, const std::string& counts,
                     const std::string& weights, int moves, int rowWeight) {
        Static_MiniGameSanXian_t row;
        row.Count = count;
        row.RewardType = types;
        row.RewardID = ids;
        row.RewardCount = counts;
        row.RewardWeight = weights;
        row.ExchangeNum = moves;
        row.ExchangeSpeed = 0.5f;
        row.Weight = rowWeight;
        row.ActionWeight = "1;1;1";
        StaticDataInterface::MiniGameSanXian.mDatas.insert_or_assign(count, row);
    }
    static SpecimenSlotInfo& Bench(int slot) { return Model().mSpecimentSlotInfos.at(slot); }

    static int Start(const std::string& species) {
        int code = -1;
        ApiHelper::StartMakeMantisSpecimen(species, [&](int c) { code = c; });
        return code;
    }
    static int Collect(int slot, MantisPartType part, GoodsList* goods = nullptr) {
        int code = -1;
        ApiHelper::EndMakeMantisSpecimen(slot, part, [&](int c, const GoodsList* list) {
            code = c;
            // A null list leaves the caller's goods as they were, so a test can pass in a filled
            // list to tell null from empty.
            if (goods && list) *goods = *list;
        });
        return code;
    }
    static int Unlock(int slot) {
        int code = -1;
        ApiHelper::UpdateSpeimentSlotInfo(slot, SpecimenSlotStatue::Free, [&](int c) { code = c; });
        return code;
    }
    static int Quick(int slot) {
        int code = -1;
        ApiHelper::QuicklyMakeMantisSpecimen(slot, [&](int c) { code = c; });
        return code;
    }
    std::optional<SanXianGuiDongInfo> Play(bool isAd, bool isGuide) {
        std::optional<SanXianGuiDongInfo> play;
        ApiHelper::StartPlaySanXianGuiDong(isAd, isGuide, [&](int code, const SanXianGuiDongInfo* info) {
            mCode = code;
            if (info) play = *info;
        });
        return play;
    }

    int mCode = -1;
};

TEST_F(ApiHelperBenchesTest, BenchRunsFromFreeThroughUseToCollectedAndLocksAgainExceptTheFirst) {
    EXPECT_EQ(Start("Nope"), ApiHelper::kRefused);
    EXPECT_EQ(Start("M3"), ApiHelper::kDone);
    EXPECT_EQ(Bench(1), (SpecimenSlotInfo{1, SpecimenSlotStatue::Use, "M3", 60}));
    EXPECT_EQ(Start("M3"), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("制作台没有空闲"));

    EXPECT_EQ(Collect(1, MantisPartType::Head), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("请等到制作结束"));
    // One call is one step of the countdown, and 60 calls use up the SpecimenTime of M3.
    for (int i = 0; i < 60; ++i) Model().SpecimenDownTime();
    const int64_t gold = Held("Gold");
    GoodsList goods;
    EXPECT_EQ(Collect(1, MantisPartType::Head, &goods), ApiHelper::kDone);
    EXPECT_EQ(goods.size(), 2u);
    EXPECT_EQ(Held("Gold"), gold + 50);
    EXPECT_EQ(Held("Diamond"), 2);
    EXPECT_EQ(Bench(1), (SpecimenSlotInfo{1, SpecimenSlotStatue::Free, "", 0}));
    EXPECT_EQ(Model().mSpecimenInfos.at("M3"), std::vector<MantisPartType>{MantisPartType::Head});

    EXPECT_EQ(Unlock(2), ApiHelper::kDone);
    // Locking bench 1 by hand leaves the unlocked bench 2 as the one the next start must take.
    Bench(1).statue = SpecimenSlotStatue::Lock;
    EXPECT_EQ(Start("M3"), ApiHelper::kDone);
    EXPECT_EQ(Bench(2).statue, SpecimenSlotStatue::Use);
    EXPECT_EQ(Unlock(2), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("制作台不需要解锁"));
    Bench(2).downTime = 0;
    EXPECT_EQ(Collect(2, MantisPartType::Head), ApiHelper::kDone);
    EXPECT_EQ(Bench(2).statue, SpecimenSlotStatue::Lock);
    EXPECT_EQ(Model().mSpecimenInfos.at("M3").size(), 1u) << "a part is recorded once";
}

TEST_F(ApiHelperBenchesTest, CollectingFromALockedFreeOrUnknownBenchIsRefused) {
    // Starts with one entry, so being empty afterwards proves that the refusal handed over an
    // empty list and not null.
    GoodsList goods{GoodsInfo{}};
    EXPECT_EQ(Collect(2, MantisPartType::Body, &goods), ApiHelper::kRefused);
    EXPECT_TRUE(goods.empty());
    EXPECT_TRUE(Tipped("请先解锁制作台"));
    EXPECT_EQ(Collect(1, MantisPartType::Body), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("制作台空闲中"));
    EXPECT_EQ(Collect(9, MantisPartType::Body), ApiHelper::kRefused);
    EXPECT_EQ(Unlock(9), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("制作台槽位不存在"));
}

// A bench holds a species only through a started specimen: it cannot be set in use directly, and a
// bench left in use without a species (an older save) is idle and yields nothing.
TEST_F(ApiHelperBenchesTest, ABenchInUseWithoutASpeciesIsIdleAndCannotBeSetInUse) {
    int code = -1;
    ApiHelper::UpdateSpeimentSlotInfo(2, SpecimenSlotStatue::Use, [&](int c) { code = c; });
    EXPECT_EQ(code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("请选择要制作的螳螂"));
    EXPECT_EQ(Bench(2).statue, SpecimenSlotStatue::Lock);

    Listen(Constant::MSG_NOTIFY_EXEC_TASK);
    const int reports = RouteCount(Constant::MSG_NOTIFY_EXEC_TASK);
    // Written straight into the model because UpdateSpeimentSlotInfo refuses to set a bench in
    // use.
    Bench(1) = {1, SpecimenSlotStatue::Use, "", 0};
    const int64_t gold = Held("Gold");
    GoodsList goods{GoodsInfo{}};
    EXPECT_EQ(Collect(1, MantisPartType::Head, &goods), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("制作台空闲中"));
    EXPECT_TRUE(goods.empty());
    EXPECT_TRUE(Model().mSpecimenInfos.empty());
    EXPECT_EQ(Held("Gold"), gold);
    EXPECT_EQ(Bench(1), (SpecimenSlotInfo{1, SpecimenSlotStatue::Use, "", 0}));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), reports) << "no specimen task was counted";
}

TEST_F(ApiHelperBenchesTest, AdFinishesAreLimitedPerDay) {
    Start("M3");
    // No countdown step runs here, so reaching 0 is the work of the quick finishes alone. The
    // limit of 3 comes from ADSpecimenCount.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Quick(1), ApiHelper::kDone);
    EXPECT_EQ(Bench(1).downTime, 0);
    EXPECT_EQ(Quick(1), ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("当日广告次数已用完"));
    EXPECT_EQ(Model().mADSpecimenCount, 3);
}

TEST_F(ApiHelperBenchesTest, PlayHasOneEmptyCupAndTwoDifferentPrizesEachInItsOwnCup) {
    // Row 2 by weight, empty cup 1, the second prize (weights 1;5, draw 6), the one left, then moves.
    engine::Random::Instance().Script({1, 1, 6, 0, 0, 1, 3});
    const std::optional<SanXianGuiDongInfo> play = Play(false, false);
    EXPECT_EQ(mCode, ApiHelper::kDone);
    ASSERT_TRUE(play);
    ASSERT_EQ(play->goodsList.size(), 3u);
    EXPECT_EQ(play->goodsList[0]->ID, "Diamond");
    EXPECT_EQ(play->goodsList[0]->count, 200);
    EXPECT_FALSE(play->goodsList[1]);
    EXPECT_EQ(play->goodsList[2]->ID, "Gold");
    EXPECT_EQ(play->times, 3);
    EXPECT_EQ(play->speed, 0.5f);
    // Draws 0, 1 and 3 against the weights 1;1;1 give moves 1, 1 and 3: a draw equal to a running
    // total still belongs to that entry.
    EXPECT_EQ(play->actionTypes, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(Model().mSanXianGuiDongTimes, 1);
}

TEST_F(ApiHelperBenchesTest, ACupKeepsItsSlotWhenItsPrizeExpandsToNothing) {
    Game(2, "1;1", "Unknown;Gold", "5;100", "1;1", 0, 1);
    // Row 2, empty cup 2, then the first prize and the one left. With 0 moves the play needs no
    // further numbers.
    engine::Random::Instance().Script({1, 2, 0, 0});
    const std::optional<SanXianGuiDongInfo> play = Play(false, false);
    ASSERT_TRUE(play);
    ASSERT_EQ(play->goodsList.size(), 3u);
    EXPECT_EQ(play->goodsList[0]->ID, "Unknown");
    EXPECT_EQ(play->goodsList[1]->ID, "Gold");
    EXPECT_FALSE(play->goodsList[2]);
    EXPECT_TRUE(play->actionTypes.empty());
}

TEST_F(ApiHelperBenchesTest, GuideUsesTheFirstRowAndEachKindOfPlayHasItsDailyLimit) {
    const std::optional<SanXianGuiDongInfo> guided = Play(false, true);
    ASSERT_TRUE(guided);
    EXPECT_EQ(guided->times, 2);
    // The guided play has used up the one free play of SanXianCount. Plays by ad are counted
    // apart, with their own limit of 1.
    EXPECT_FALSE(Play(false, false));
    EXPECT_EQ(mCode, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("当日次数已用完"));
    EXPECT_TRUE(Play(true, false));
    EXPECT_FALSE(Play(true, false));
    EXPECT_EQ(Model().mSanXianGuiDongAdsTimes, 1);
    EXPECT_EQ(Model().mSanXianGuiDongTimes, 1);
}

}  // namespace
