/*
 * Checks how the chapter table finds levels, groups them into map lines, collects unlocks and adds
 * up idle output. SetUp registers nine rows as CSV text and has them parsed into the shared
 * StaticDataInterface; the tests then query the result through a const reference. The expected
 * values depend on the order of the rows as well as their cells, so a row added or moved for one
 * test can change the answers in another.
 */
#include "tables/StaticChapter.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace {

class StaticChapterTest : public table_test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // The gaps and oddities are deliberate input: chapter 1 returns at 1005 after chapter 2,
        // 1002 ends its intruder list with a semicolon, and 10002 names two props but gives one
        // number.
        Load("Chapter", table_test::CsvFor<Static_Chapter_t>({
                            {{"Chapter", "1"},
                             {"ChapterType", "0"},
                             {"LevelId", "1001"},
                             {"Name", "a"},
                             {"UnlockQuality", "100;101"},
                             {"UnlockIntruder", "I1"}},
                            {{"Chapter", "1"},
                             {"ChapterType", "0"},
                             {"LevelId", "1002"},
                             {"Name", "b"},
                             {"UnlockIntruder", "I1;"}},
                            {{"Chapter", "2"},
                             {"ChapterType", "0"},
                             {"LevelId", "1003"},
                             {"Name", "c"},
                             {"UnlockQuality", "101;102"},
                             {"UnlockIntruder", "I2"}},
                            {{"Chapter", "2"}, {"ChapterType", "0"}, {"LevelId", "1004"}, {"Name", "d"}},
                            {{"Chapter", "1"}, {"ChapterType", "0"}, {"LevelId", "1005"}, {"Name", "e"}},
                            {{"Chapter", "1"},
                             {"ChapterType", "1"},
                             {"LevelId", "10001"},
                             {"Name", "land1"},
                             {"PrefaceLevel", "1002"},
                             {"OnHookPropType", "Gold;Gold"},
                             {"OnHookPropNum", "10;5"}},
                            {{"Chapter", "1"},
                             {"ChapterType", "1"},
                             {"LevelId", "10002"},
                             {"Name", "land2"},
                             {"PrefaceLevel", "1004"},
                             {"OnHookPropType", "Gold;Exp"},
                             {"OnHookPropNum", "7"}},
                            {{"Chapter", "1"},
                             {"ChapterType", "1"},
                             {"LevelId", "10003"},
                             {"Name", "land3"},
                             {"PrefaceLevel", "1005"},
                             {"OnHookPropType", "Exp"},
                             {"OnHookPropNum", "3"}},
                            {{"Chapter", "1"},
                             {"ChapterType", "2"},
                             {"LevelId", "20001"},
                             {"Name", "duel1"},
                             {"PrefaceLevel", "1003"}},
                        }));
        // Parses the text registered above, so Load has to come first.
        InitTables();
    }
    const StaticChapter& mChapter = StaticDataInterface::Chapter;
};

// The size of a missing id decides which kind answers: 10500 gives the last type 1 row, 25000 the
// last type 2 row, and 999 the last type 0 row.
TEST_F(StaticChapterTest, MissingIdFallsBackToTheLastLevelOfItsKind) {
    EXPECT_EQ(mChapter.GetChapter(1003)->Name, "c");
    EXPECT_EQ(mChapter.GetChapter(10500)->LevelId, 10003);
    EXPECT_EQ(mChapter.GetChapter(25000)->LevelId, 20001);
    EXPECT_EQ(mChapter.GetChapter(999)->LevelId, 1005);
    // The last existing level, 1005, does not count as last; the answer turns true one id beyond
    // it.
    EXPECT_FALSE(mChapter.IsLastChaper(1005));
    EXPECT_TRUE(mChapter.IsLastChaper(1006));
}

// A line starts wherever Chapter differs from the row before, so the sequence 1, 1, 2, 2, 1 gives
// three lines and chapter 1 appears twice. Rows of types 1 and 2 add none.
TEST_F(StaticChapterTest, MapLinesStartAtEveryRunOfAChapterNumber) {
    std::vector<int> lines;
    for (const Static_Chapter_t* level : mChapter.GetChapterLines()) lines.push_back(level->LevelId);
    EXPECT_EQ(lines, (std::vector<int>{1001, 1003, 1005}));
}

// Level 1003 lists 101 and 102, but 101 is already there from 1001, so the collected list grows by
// 102 alone.
TEST_F(StaticChapterTest, UnlocksCollectUpToTheLevel) {
    EXPECT_EQ(mChapter.GetUnlockQuality(1002), (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(mChapter.GetUnlockQuality(1003), (std::vector<int32_t>{100, 101, 102}));
    // The trailing semicolon of "I1;" yields an empty piece, which is kept, while the repeated I1
    // is dropped.
    EXPECT_EQ(mChapter.GetUnlockIntruder(1002), (std::vector<std::string>{"I1", ""}));
    EXPECT_EQ(mChapter.GetNewUnlockQuality(1003), QualityType::Quality102);
    // Quality107 is the answer when nothing new opens, both for a level without a list and for an
    // id without a row.
    EXPECT_EQ(mChapter.GetNewUnlockQuality(1002), QualityType::Quality107);
    EXPECT_EQ(mChapter.GetNewUnlockQuality(4242), QualityType::Quality107);
    EXPECT_TRUE(mChapter.IsNewUnlockQuailty(1001));
    // Both 1001 and 1003 list 101; the earlier level is reported.
    EXPECT_EQ(mChapter.GetUnlockQualityChapter(QualityType::Quality101), 1001);
    EXPECT_EQ(mChapter.GetUnlockQualityChapter(QualityType::Quality104), -1);
}

TEST_F(StaticChapterTest, IdleOutputOfLands) {
    const auto one = mChapter.GetOnHookGoldRewardOne(10001);
    ASSERT_EQ(one.size(), 1u);
    // A prop named twice is summed: 10 + 5.
    EXPECT_EQ(one.at("Gold"), 15);
    // Two prop names against one number make the whole row pay nothing, not even the 7 for Gold.
    EXPECT_TRUE(mChapter.GetOnHookGoldRewardOne(10002).empty());
    // 10004 lies above the three lands, so their output is added up: 15 Gold from 10001, nothing
    // from 10002, 3 Exp from 10003.
    const auto before = mChapter.GetOnHookGoldReward(10004);
    EXPECT_EQ(before.at("Gold"), 15);
    EXPECT_EQ(before.at("Exp"), 3);
    // Props stay in the order they were first met; sorting by name would put Exp in front.
    EXPECT_EQ(before.front().first, "Gold");
    EXPECT_EQ(mChapter.GetMaxOccupyChapterID(), 10003);
    EXPECT_EQ(mChapter.GetMaxOneByOneLevelID(), 20001);
    // The link runs through PrefaceLevel: 10002 names 1004, while no land names 1001, which gives
    // 0.
    EXPECT_EQ(mChapter.GetUnlockOccupyChapterID(1004), 10002);
    EXPECT_EQ(mChapter.GetUnlockOccupyChapterID(1001), 0);
    EXPECT_EQ(mChapter.GetAllOccupyChapter().size(), 3u);
}

}  // namespace
