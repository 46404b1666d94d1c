/*
 * Checks typed reading of settings from the config table, values kept outside it, and the opening
 * of features by the unlock table. SetUp loads both tables from CSV text and connects the unlock
 * table to mProgress, so a test moves the player by writing mProgress.chapter. Settings are stored
 * as text and converted when asked for, which is why a malformed value loads without complaint and
 * throws at the getter.
 */
#include "tables/StaticConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "TableTestSupport.h"
#include "tables/KeptTableValue.h"
#include "tables/StaticUnlock.h"

namespace {

using table_test::Csv;

class StaticConfigTest : public table_test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // Each key holds one shape of text that the getters have to accept or refuse, named after
        // that shape. The malformed ones do not disturb the load, because Value is plain text at
        // that point.
        Load("Config", Csv({"Key", "Value", "Description"}, {{"Int", "12", ""},
                                                             {"Spaced", " 12 ", ""},
                                                             {"Half", "1.5", ""},
                                                             {"Three", "3.0", ""},
                                                             {"List", "1;2;3", ""},
                                                             {"Gap", "1;;3", ""},
                                                             {"Trailing", "1;2;", ""},
                                                             {"Texts", "a;;b", ""},
                                                             {"Floats", "0.5;-2;1e1", ""},
                                                             {"Empty", "", ""}}));
        Load("Unlock", Csv({"Key", "Type", "Parameter", "Remark"}, {{"Occupy", "1", "1005", ""},
                                                                    {"Other", "2", "0", ""},
                                                                    {"Word", "1", "abc", ""},
                                                                    {"AutoBreedSlot_1", "1", "3", ""},
                                                                    {"AutoBreedSlot_3", "2", "5", ""},
                                                                    {"AutoBreedSlot_4", "1", "9", ""}}));
        InitTables();
        // The table is given the address of mProgress and asks it at each check, so later writes
        // to chapter take effect without registering again.
        StaticDataInterface::Unlock.SetChapterProvider(&mProgress);
    }

    // Stands in for the player's progress; chapter 1 lies below the numeric parameters of the type
    // 1 rows above.
    struct Progress : ChapterProgressProvider {
        int chapter = 1;
        int GetCurrentChapterID() const override { return chapter; }
    } mProgress;
    const StaticConfig& mConfig = StaticDataInterface::Configs;
};

// White space around a number is accepted, and a missing key or an empty value reads as 0. Integer
// getters refuse a decimal point even when the value is whole, so "3.0" throws just as "1.5" does.
TEST_F(StaticConfigTest, NumbersAreReadStrictly) {
    EXPECT_EQ(mConfig.GetIntDataById("Int"), 12);
    EXPECT_EQ(mConfig.GetIntDataById("Spaced"), 12);
    EXPECT_EQ(mConfig.GetIntDataById("Missing"), 0);
    EXPECT_EQ(mConfig.GetIntDataById("Empty"), 0);
    EXPECT_EQ(mConfig.GetDataById("Missing"), "");
    EXPECT_THROW(mConfig.GetIntDataById("Half"), std::invalid_argument);
    EXPECT_THROW(mConfig.GetLongDataById("Three"), std::invalid_argument);
    EXPECT_FLOAT_EQ(mConfig.GetFloatDataById("Half"), 1.5f);
    EXPECT_EQ(mConfig.GetLongDataById("Int"), 12);
}

// A kept setting is read again after every kind of change to the table, and a malformed value is
// never kept.
TEST_F(StaticConfigTest, KeptSettingFollowsEveryChangeOfTheTable) {
    StaticConfig& config = StaticDataInterface::Configs;
    const KeptTableValue<StaticConfig, int32_t> setting(
        config, [](const StaticConfig& c) { return c.GetIntDataById("Int"); });
    // A second kept value on the same table and key, of another width, shows that one reader
    // picking up a change does not hide it from the other.
    const KeptTableValue<StaticConfig, int64_t> wide(
        config, [](const StaticConfig& c) { return c.GetLongDataById("Int"); });
    EXPECT_EQ(setting.Get(), 12);
    EXPECT_EQ(wide.Get(), 12);
    // The cases build on one another and must stay in this order: "row added again" needs the row
    // erased before it, and the reload needs the emptied table. The last one returns to 12 because
    // the edits touched the rows in memory and not the registered CSV text.
    const struct {
        const char* change;
        std::function<void(StaticConfig&)> apply;
        int32_t expected;
    } cases[] = {
        {"value changed in place",
         [](StaticConfig& c) { c.EditRows([](auto& rows) { rows["Int"].Value = "7"; }); }, 7},
        {"row replaced",
         [](StaticConfig& c) {
             c.EditRows([](auto& rows) { rows.insert_or_assign("Int", Static_Config_t{"Int", "8", ""}); });
         },
         8},
        {"value emptied", [](StaticConfig& c) { c.EditRows([](auto& rows) { rows["Int"].Value = ""; }); }, 0},
        {"row erased", [](StaticConfig& c) { c.EditRows([](auto& rows) { rows.erase("Int"); }); }, 0},
        {"row added again",
         [](StaticConfig& c) {
             c.EditRows([](auto& rows) { rows.insert_or_assign("Int", Static_Config_t{"Int", "9", ""}); });
         },
         9},
        {"table emptied", [](StaticConfig& c) { c.DeInit(); }, 0},
        {"table loaded again", [this](StaticConfig&) { InitTables(); }, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(config);
        // Reading after each step also makes the value a kept one again, so the next change has
        // something stale to replace.
        EXPECT_EQ(setting.Get(), c.expected);
        EXPECT_EQ(wide.Get(), c.expected);
    }
    config.EditRows([](auto& rows) { rows["Int"].Value = "1.5"; });
    // Asked twice on purpose: the second call must throw as well, instead of handing out the
    // earlier 12 or a half-read value.
    EXPECT_THROW(setting.Get(), std::invalid_argument);
    EXPECT_THROW(setting.Get(), std::invalid_argument);
    // A failed read must not block later ones; once the text is valid again, the new value comes
    // through.
    config.EditRows([](auto& rows) { rows["Int"].Value = "4"; });
    EXPECT_EQ(setting.Get(), 4);
}

// An empty value gives an empty list, not a list with one empty piece. Inside a list an empty
// piece is an error for numbers, so "1;;3" and "1;2;" both throw, but a string list keeps it as an
// empty string.
TEST_F(StaticConfigTest, ListsAreSplitAtSemicolonsAndEveryPieceMustParse) {
    EXPECT_EQ(mConfig.GetIntArrayDataById("List"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(mConfig.GetLongArrayDataById("List"), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(mConfig.GetFloatArrayDataById("Floats"), (std::vector<float>{0.5f, -2.0f, 10.0f}));
    EXPECT_TRUE(mConfig.GetIntArrayDataById("Empty").empty());
    EXPECT_TRUE(mConfig.GetIntArrayDataById("Missing").empty());
    EXPECT_THROW(mConfig.GetIntArrayDataById("Gap"), std::invalid_argument);
    EXPECT_THROW(mConfig.GetIntArrayDataById("Trailing"), std::invalid_argument);
    EXPECT_EQ(mConfig.GetStringArrayDataById("Texts"), (std::vector<std::string>{"a", "", "b"}));
}

// The comparison is strict: with parameter 1005 the feature is closed at chapter 1005 and open at
// 1006.
TEST_F(StaticConfigTest, FeatureOpensOncePlayerPassedItsChapter) {
    const StaticUnlock& unlock = StaticDataInterface::Unlock;
    mProgress.chapter = 1005;
    EXPECT_FALSE(unlock.IsUnlcokKey("Occupy"));
    mProgress.chapter = 1006;
    EXPECT_TRUE(unlock.IsUnlcokKey("Occupy"));
    // Type 2 is not opened by chapter progress here, although its parameter 0 is far below 1006.
    EXPECT_FALSE(unlock.IsUnlcokKey("Other"));
    EXPECT_FALSE(unlock.IsUnlcokKey("Missing"));
    mProgress.chapter = 1;
    // A parameter that is not a number does not throw; it acts as a bar that chapter 1 has already
    // passed.
    EXPECT_TRUE(unlock.IsUnlcokKey("Word"));
    // Without a provider the same key is closed, so the default is locked rather than open.
    StaticDataInterface::Unlock.SetChapterProvider(nullptr);
    EXPECT_FALSE(unlock.IsUnlcokKey("Word"));
}

// The chapter comes from the last argument, not from mProgress, which still stands at 1. At 6,
// slots 1 and 3 are past their parameters 3 and 5, while slot 4 needs more than 9. Slot 3 counts
// despite its type 2, and slot 2, which has no row, leaves no null entry.
TEST_F(StaticConfigTest, NumberedFamilyListsOpenRowsInOrderWhateverTheirType) {
    const StaticUnlock& unlock = StaticDataInterface::Unlock;
    std::vector<std::string> keys;
    for (const Static_Unlock_t* row : unlock.GetUnlockValues("AutoBreedSlot_", 1, 4, 6))
        keys.push_back(row->Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"AutoBreedSlot_1", "AutoBreedSlot_3"}));
    // Chapter 3 is not past parameter 3, the same strict rule as for a single key.
    EXPECT_EQ(unlock.GetUnlockValues("AutoBreedSlot_", 1, 4, 3).size(), 0u);
}

}  // namespace
