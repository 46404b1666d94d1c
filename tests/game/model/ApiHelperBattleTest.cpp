/*
 * Checks the rules for starting and ending three kinds of battle: chapters, lands and duels. Each
 * helper passes a callback to ApiHelper and returns what it stored, which works only because the
 * answer arrives before the call returns. The tests then compare the answer code, the goods, the
 * tips shown and the progress kept in Model(). The level rows written in SetUp decide what may be
 * fought, and some tests rewrite or erase rows to reach the refusals.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleTestBase.h"
#include "framework/Constant.h"
#include "model/ApiHelper.h"
#include "model/BattleChapterData.h"

namespace {

// The start values mean that no answer came. goods stays unset when the callback gets a null list,
// so a null list and an empty one can be told apart.
struct BattleAnswer {
    int code = -1;
    bool hasData = false;
    std::optional<GoodsList> goods;
};

class ApiHelperBattleTest : public BattleTestBase {
  protected:
    void SetUp() override {
        BattleTestBase::SetUp();
        // The third argument of Level is the chapter that has to be won first: 1 for land 10001
        // and both duels, 2 for land 10002. The unchanged rows pay 100 gold and 7 exp. Land 10002
        // gets a single number for its two rewards, which makes its reward data broken on purpose.
        for (int id : {1, 2, 3}) Level(id, BattleType::Level);
        Level(10001, BattleType::Occupy, 1);
        Level(10002, BattleType::Occupy, 2).RewardPropNum = "5";
        Level(20001, BattleType::OneByOne, 1);
        Level(20002, BattleType::OneByOne, 1);
    }

    static ApiHelper::BattleCallback Into(BattleAnswer& answer) {
        // The answer is captured by reference and lives in the calling helper, so the callback
        // must not be kept and run later. Only the presence of the data is recorded, not the
        // pointer.
        return [&answer](int code, const BattleChapterData* data) {
            answer.code = code;
            answer.hasData = data != nullptr;
        };
    }
    static ApiHelper::GoodsCallback GoodsInto(BattleAnswer& answer) {
        return [&answer](int code, const GoodsList* goods) {
            answer.code = code;
            // The list is copied, so the tests can read it after the callback has ended.
            if (goods) answer.goods = *goods;
        };
    }
    static BattleAnswer Start(int chapterID) {
        BattleAnswer answer;
        ApiHelper::StartBattle(chapterID, Into(answer));
        return answer;
    }
    static BattleAnswer End(bool isWin, int multiple) {
        BattleAnswer answer;
        ApiHelper::EndBattle(isWin, multiple, GoodsInto(answer));
        return answer;
    }
    static BattleAnswer StartLand(int landID) {
        BattleAnswer answer;
        ApiHelper::StartOccupyLand(landID, Into(answer));
        return answer;
    }
    static BattleAnswer EndLand(int landID, bool isWin, int multiple) {
        BattleAnswer answer;
        ApiHelper::EndOccupyLand(landID, isWin, multiple, GoodsInto(answer));
        return answer;
    }
    static BattleAnswer StartDuel(int levelID, int64_t uid) {
        BattleAnswer answer;
        ApiHelper::StartOneByOne(levelID, uid, Into(answer));
        return answer;
    }
    static BattleAnswer EndDuel(int levelID, bool isWin, int multiple) {
        BattleAnswer answer;
        ApiHelper::EndOneByOne(levelID, isWin, multiple, GoodsInto(answer));
        return answer;
    }
};

TEST_F(ApiHelperBattleTest, OnlyTheNextChapterStartsAndTheFinishedLineDoesNot) {
    // Progress starts at chapter 1, so chapter 2 is one too early.
    const BattleAnswer ahead = Start(2);
    EXPECT_EQ(ahead.code, ApiHelper::kRefused);
    EXPECT_FALSE(ahead.hasData);
    EXPECT_TRUE(Tipped("请先通关前面关卡"));

    const BattleAnswer next = Start(1);
    EXPECT_EQ(next.code, ApiHelper::kDone);
    EXPECT_TRUE(next.hasData);

    // The rows end at chapter 3, so 4 stands for a finished line, and starting even that current
    // number is refused.
    Model().mChapterID = 4;
    EXPECT_EQ(Start(4).code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("已经通关"));
}

TEST_F(ApiHelperBattleTest, WinGrantsTheMultipleOfTheWonChapterAndMovesOn) {
    Listen(Constant::MSG_NOTIFY_REFRESH_CHAPTER);
    const int64_t gold = Held("Gold");
    const BattleAnswer won = End(true, 2);
    EXPECT_EQ(won.code, ApiHelper::kDone);
    ASSERT_EQ(won.goods->size(), 2u);
    // The multiple applies to every reward of the row: 100 * 2 gold and 7 * 2 exp.
    EXPECT_EQ(won.goods->at(0).count, 200);
    EXPECT_EQ(won.goods->at(1).count, 14);
    EXPECT_EQ(Held("Gold"), gold + 200);
    EXPECT_EQ(Held("Exp"), 14);
    EXPECT_EQ(Model().mChapterID, 2);
    EXPECT_EQ(Model().mRedLandIDs, std::vector<int>{10001}) << "chapter 1 unlocks the first land";
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_REFRESH_CHAPTER), 1);
}

TEST_F(ApiHelperBattleTest, MultipleBelowOneNeverTurnsTheRewardIntoACost) {
    // A multiple below 1 counts as 1. Each pass wins another chapter, first 1 and then 2, and both
    // pay 100 gold, so the expected gain stays the same.
    for (int multiple : {0, -3}) {
        const int64_t gold = Held("Gold");
        const BattleAnswer won = End(true, multiple);
        EXPECT_EQ(won.code, ApiHelper::kDone);
        EXPECT_EQ(Held("Gold"), gold + 100) << multiple;
    }
}

TEST_F(ApiHelperBattleTest, LossOrBrokenRewardChangesNothing) {
    const BattleAnswer lost = End(false, 2);
    // A loss is a valid result, not a refusal: the code is kDone, the list is present but empty,
    // and the chapter stays.
    EXPECT_EQ(lost.code, ApiHelper::kDone);
    EXPECT_TRUE(lost.goods->empty());
    EXPECT_EQ(Model().mChapterID, 1);

    // One number for two rewards cannot be matched up. The win is refused as a whole, so the
    // chapter does not advance either.
    Level(1, BattleType::Level).RewardPropNum = "100";
    const BattleAnswer broken = End(true, 1);
    EXPECT_EQ(broken.code, ApiHelper::kRefused);
    EXPECT_TRUE(broken.goods->empty());
    EXPECT_TRUE(Tipped("关卡奖励数据配置错误:1"));
    EXPECT_EQ(Model().mChapterID, 1);
}

TEST_F(ApiHelperBattleTest, LineUpKeepsOwnedMantisesAndMovesOrRemovesEveryEntryOfAUid) {
    const int64_t m1 = FirstMantis();
    int code = -1;
    const auto into = [&](int c) { code = c; };
    // The player does not own a mantis 777, so that entry is dropped while the rest of the line-up
    // is taken over.
    ApiHelper::UpdateBattleWar({{1, 1, m1}, {2, 2, 777}}, into);
    EXPECT_EQ(code, ApiHelper::kDone);
    EXPECT_EQ(Model().mBattleMantisPostions, (std::vector<MantisWarPositionInfo>{{1, 1, m1}}));
    // Adding does not look for an entry with the same uid, so m1 now stands in the list twice. The
    // change then moves both entries to the new place.
    ApiHelper::AddBattleMantisPosition({3, 3, m1});
    ApiHelper::ChangeBattleMantisPosition({4, 0, m1});
    EXPECT_EQ(Model().mBattleMantisPostions, (std::vector<MantisWarPositionInfo>{{4, 0, m1}, {4, 0, m1}}));
    // Removal goes by uid alone: no entry stands at 0, 0, yet both are removed.
    ApiHelper::RemoveBattleMantisPosition({0, 0, m1});
    EXPECT_TRUE(Model().mBattleMantisPostions.empty());
    ApiHelper::AddBattleMantisPosition({3, 3, m1});
    // An empty line-up replaces the old one, and the callback may be left out.
    ApiHelper::UpdateBattleWar({});
    EXPECT_TRUE(Model().mBattleMantisPostions.empty());
}

// unlocked and chapter are the progress written to the model before land landID is tried; tip is
// the message the refusal must show.
struct LandRefusal {
    int unlocked;
    int chapter;
    int landID;
    const char* tip;
};

class LandRefusalTest : public ApiHelperBattleTest, public testing::WithParamInterface<LandRefusal> {};

TEST_P(LandRefusalTest, StartIsRefusedWithItsTip) {
    const LandRefusal& c = GetParam();
    Model().mUnlcokLandID = c.unlocked;
    Model().mChapterID = c.chapter;
    const BattleAnswer answer = StartLand(c.landID);
    EXPECT_EQ(answer.code, ApiHelper::kRefused);
    EXPECT_FALSE(answer.hasData);
    EXPECT_TRUE(Tipped(c.tip));
}

// With 10003 unlocked both lands are taken. Asking for 10003 then reports that all are occupied,
// while asking again for 10002 only says that this land cannot be attacked.
INSTANTIATE_TEST_SUITE_P(Lands, LandRefusalTest,
                         testing::Values(LandRefusal{10001, 2, 10002, "该领地不能攻占"},
                                         LandRefusal{10003, 3, 10003, "已占领所有领地"},
                                         LandRefusal{10003, 3, 10002, "该领地不能攻占"},
                                         // The land's preceding chapter 1 is the current one: not yet won.
                                         LandRefusal{10001, 1, 10001, "请先通关Level1"}));

TEST_F(ApiHelperBattleTest, LandWithoutItsOwnRowIsNotFoughtAsAnother) {
    // Land 10001 is next in turn but loses its row, while the row of 10002 remains. Start must
    // name the missing land instead of falling back to the other row, and End must neither pay nor
    // advance.
    StaticDataInterface::Chapter.mDatas.erase(10001);
    Level(10002, BattleType::Occupy, 0);
    Model().mChapterID = 2;
    EXPECT_EQ(StartLand(10001).code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("不存在的领地10001"));
    EXPECT_EQ(EndLand(10001, true, 1).code, ApiHelper::kRefused);
    EXPECT_EQ(Model().mUnlcokLandID, 10001);
}

TEST_F(ApiHelperBattleTest, LandOpensOnceItsChapterIsWonAndItsWinPaysTheMultiple) {
    // Winning chapter 1 moves progress to chapter 2, which opens land 10001. The gold is read only
    // afterwards, so the chapter's own reward does not count in the sum below.
    End(true, 1);
    EXPECT_EQ(StartLand(10001).code, ApiHelper::kDone);
    const int64_t gold = Held("Gold");
    const BattleAnswer won = EndLand(10001, true, 3);
    EXPECT_EQ(won.code, ApiHelper::kDone);
    // The multiple 3 gives 100 * 3 gold and 7 * 3 = 21 exp.
    EXPECT_EQ(Held("Gold"), gold + 300);
    ASSERT_EQ(won.goods->size(), 2u);
    EXPECT_EQ(won.goods->at(1).count, 21);
    EXPECT_EQ(Model().mUnlcokLandID, 10002);

    // The chapter win above had marked land 10001 in mRedLandIDs; this call empties the list.
    ApiHelper::RemoveOccupyLandRed();
    EXPECT_TRUE(Model().mRedLandIDs.empty());
}

TEST_F(ApiHelperBattleTest, LandLossAnswersNothingAndBrokenRewardNeverAdvances) {
    // Chapter 3 means that chapters 1 and 2 are won, so neither land is held back by its chapter.
    Model().mChapterID = 3;
    const BattleAnswer lost = EndLand(10001, false, 2);
    EXPECT_EQ(lost.code, ApiHelper::kDone);
    EXPECT_TRUE(lost.goods->empty());
    // Set by hand, because the loss brought no progress and 10002 has to be the land in turn for
    // its broken reward to matter.
    Model().mUnlcokLandID = 10002;
    EXPECT_EQ(EndLand(10002, true, 1).code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("关卡奖励数据配置错误:3"));
    EXPECT_EQ(Model().mUnlcokLandID, 10002);
}

TEST_F(ApiHelperBattleTest, DuelNeedsTheNextLevelAnOwnedMantisAndItsChapter) {
    const int64_t m1 = FirstMantis();
    // Each refusal is brought about by one remaining obstacle: first the chapter, then a level out
    // of turn, then a mantis that is not owned. Only the last call meets all conditions, and it
    // stores the chosen mantis in the model.
    EXPECT_EQ(StartDuel(20001, m1).code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("请先通关Level1"));
    Model().mChapterID = 2;
    EXPECT_EQ(StartDuel(20002, m1).code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("该擂台不能攻占"));
    EXPECT_EQ(StartDuel(20001, 999).code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("请选择出战螳螂"));

    const BattleAnswer started = StartDuel(20001, m1);
    EXPECT_EQ(started.code, ApiHelper::kDone);
    EXPECT_TRUE(started.hasData);
    EXPECT_EQ(Model().mOneByOneOnWarMantisUID, m1);
}

TEST_F(ApiHelperBattleTest, DuelLadderEndsAfterItsLastLevel) {
    Model().mChapterID = 2;
    const int64_t m1 = FirstMantis();
    // Each win raises the level by one, so 20002 can start only after 20001 is won.
    for (int level : {20001, 20002}) {
        ASSERT_EQ(StartDuel(level, m1).code, ApiHelper::kDone);
        ASSERT_EQ(EndDuel(level, true, 1).code, ApiHelper::kDone);
    }
    // The level goes on to 20003 although no such row exists. That number marks the end of the
    // ladder: Start and End both refuse it, and it does not rise further.
    EXPECT_EQ(Model().mOneByOneLevelID, 20003);
    EXPECT_EQ(StartDuel(20003, m1).code, ApiHelper::kRefused);
    EXPECT_TRUE(Tipped("不存在的擂台关卡20003"));
    EXPECT_EQ(EndDuel(20003, true, 1).code, ApiHelper::kRefused);
    EXPECT_EQ(Model().mOneByOneLevelID, 20003);
}

TEST_F(ApiHelperBattleTest, DuelLossKeepsTheLevelAndAWinPaysTheMultiple) {
    Model().mChapterID = 2;
    // EndDuel is called here without a StartDuel before it, and level 20001 is accepted because it
    // is the one in turn.
    const BattleAnswer lost = EndDuel(20001, false, 2);
    EXPECT_EQ(lost.code, ApiHelper::kDone);
    EXPECT_TRUE(lost.goods->empty());
    EXPECT_EQ(Model().mOneByOneLevelID, 20001);

    // The loss left the level at 20001, so the same level can be won now: it pays 100 * 2 gold and
    // moves the ladder to 20002.
    const int64_t gold = Held("Gold");
    EXPECT_EQ(EndDuel(20001, true, 2).code, ApiHelper::kDone);
    EXPECT_EQ(Held("Gold"), gold + 200);
    EXPECT_EQ(Model().mOneByOneLevelID, 20002);
}

}  // namespace
