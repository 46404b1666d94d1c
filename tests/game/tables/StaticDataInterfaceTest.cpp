#include "tables/StaticDataInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "TableTestSupport.h"
#include "tables/TableDataError.h"

namespace {

using table_test::Csv;

class StaticDataInterfaceTest : public table_test::TableTest {
  protected:
    // Takes the folder as a parameter, unlike Load, whose text ends up under "CSV", so a test can
    // give two folders different values for the same key.
    void LoadConfig(const std::string& folder, const std::string& value) {
        mFiles[folder + "/Config"] = Csv({"Key", "Value", "Description"}, {{"StartGold", value, "开局金币"}});
    }
    // Expects Init to fail with a data error naming the file, line and column.
    void ExpectDataError(const std::string& file, int line, const std::string& column) {
        // Only TableDataError is caught; another exception type escapes and fails the test by
        // itself. An empty column name means that the error concerns a whole line.
        try {
            InitTables();
            FAIL() << "expected a data error";
        } catch (const TableDataError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_EQ(e.Line(), line);
            EXPECT_EQ(e.Column(), column);
        }
    }
};

TEST_F(StaticDataInterfaceTest, LoadsEveryTableInTheFixedOrder) {
    InitTables();
    std::vector<std::string> order;
    // The load logs one line per table, and the order is recovered from those lines. The prefix
    // "csvName === " is 12 characters long, hence substr(12).
    for (const auto& line : mLog)
        if (line.text.rfind("csvName === ", 0) == 0) order.push_back(line.text.substr(12));
    // An ASSERT, because the checks below index into the list and would read past its end if it
    // were short.
    ASSERT_EQ(order.size(), 33u);
    EXPECT_EQ(order.front(), "Config");
    EXPECT_EQ(order[3], "StrengthenLevel");
    EXPECT_EQ(order[7], "MantisEgg");
    EXPECT_EQ(order.back(), "Restrictions");
    EXPECT_TRUE(LogContains("Common Static Data Init"));
}

// The choice is made for each table on its own: Config exists in both folders and the group's 3000
// wins over 1000, while SignIn exists only in the default folder and is still found.
TEST_F(StaticDataInterfaceTest, GroupFolderFallsBackToTheDefaultFolderPerTable) {
    LoadConfig("CSV", "1000");
    LoadConfig("CSV_Test_1", "3000");
    Load("SignIn", Csv({"DayIndex", "GoodsType", "GoodsID", "GoodsCount"}, {{"1", "1", "Gold", "100"}}));
    // The folder name is fetched through this function, so it has to be set before the load runs.
    StaticDataInterface::SetFolderSource([] { return std::string("CSV_Test_1"); });
    InitTables();
    EXPECT_EQ(StaticDataInterface::Configs.GetLongDataById("StartGold"), 3000);
    ASSERT_NE(StaticDataInterface::SignIn.GetSignInData(1), nullptr);
    EXPECT_EQ(StaticDataInterface::SignIn.GetSignInData(1)->GoodsID, "Gold");
}

TEST_F(StaticDataInterfaceTest, ATableWithoutRowsIsADataErrorAndNothingStaysLoaded) {
    // The smallest valid frame without data: a first line, the column names, and a third line
    // before the data would begin.
    const std::string header = "n\nKey,Value,Description\nt\n";
    struct Case {
        const char* what;
        // A missing file and an empty one are separate inputs that must end in the same message.
        std::optional<std::string> text;  // none: no file at all
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "the file is missing or empty"},
        {"empty", "", "the file is missing or empty"},
        {"one line", "n\n", "the file has no header line"},
        {"header only", header, "the file has no data rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mFiles.clear();
        if (c.text) mFiles["CSV/Config"] = *c.text;
        // Has to run before the erase below, since it would put a Config back. It leaves an entry
        // that already exists alone, even an empty one, so the other cases keep their text.
        FillOtherTables();
        if (!c.text) mFiles.erase("CSV/Config");
        try {
            // Calls Init directly, because InitTables would first supply the Config that the first
            // case needs to be absent.
            StaticDataInterface::Init();
            FAIL() << "expected a data error";
        } catch (const TableDataError& e) {
            EXPECT_EQ(e.File(), "CSV/Config");
            EXPECT_EQ(e.Line(), 0);
            EXPECT_EQ(std::string(e.what()), "CSV/Config: " + c.problem);
        }
        EXPECT_EQ(StaticDataInterface::Guide.GetCount(), 0);
    }
}

// The guide table is the exception to the rule tested above: absent, empty or with a header alone,
// it ends up with no rows, and the load runs to its final log line.
TEST_F(StaticDataInterfaceTest, AGuideTableWithoutRowsHoldsNoStartGroupAndTheLoadGoesOn) {
    const std::string columns =
        "GuideID,ID,Index,IsBegin,ReleaseOperation,Remark,Tip,RequireStage,OpenMod,RequireGuideGroupID,"
        "SkipGuideGroupID,SkipStageID,RequireLevel";
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("n\n" + columns + "\nt\n")}) {
        mFiles.clear();
        if (text) Load("Guide", *text);
        InitTables();
        EXPECT_EQ(StaticDataInterface::Guide.GetCount(), 0);
        // Shows that the other tables were still loaded, not that the load stopped early without
        // an error.
        EXPECT_GT(StaticDataInterface::Configs.GetCount(), 0);
        EXPECT_TRUE(LogContains("Common Static Data Init"));
    }
}

// A row that does not match its header stops the load like any other data error, in every table
// (also the guide table, which may be empty), however many good rows surround it.
TEST_F(StaticDataInterfaceTest, ARowThatDoesNotMatchItsHeaderIsADataError) {
    const std::string guideColumns =
        "GuideID,ID,Index,IsBegin,ReleaseOperation,Remark,Tip,RequireStage,OpenMod,RequireGuideGroupID,"
        "SkipGuideGroupID,SkipStageID,RequireLevel";
    std::string manyRows = Csv({"Count"}, {{"3"}});
    for (int i = 0; i < 1000; ++i) manyRows += std::to_string(i + 10) + "\n";
    struct Case {
        const char* table;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        // A header ending in "," names one more column than the rows have.
        {"Config", "n\nKey,Value,Description,\nt\nStartGold,1000,x\nMaxMantis,20,y\n",
         "CSV/Config line 4: 3 cells where the header names 4 columns"},
        {"Guide", "n\n" + guideColumns + ",\nt\nG1,1,1,TRUE,,,,,,,,,\n",
         "CSV/Guide line 4: 13 cells where the header names 14 columns"},
        {"AdsCountReward", manyRows + "junk,junk\n7\n",
         "CSV/AdsCountReward line 1005: 2 cells where the header names 1 column"},
        {"AdsCountReward", manyRows + " \n", "CSV/AdsCountReward line 1005: a data line of only white space"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        mFiles.clear();
        Load(c.table, c.text);
        try {
            InitTables();
            // ADD_FAILURE does not return, so the check below and the remaining cases still run.
            ADD_FAILURE() << "expected a data error";
        } catch (const TableDataError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_FALSE(LogContains("Common Static Data Init"));
    }
}

// Integer cells allow a leading blank or a plus sign, and an empty cell reads as zero. A flag is
// true for "true" in either case shown, but not for "1".
TEST_F(StaticDataInterfaceTest, CellsBecomeTypedFields) {
    Load("Guide",
         Csv({"GuideID", "ID", "Index", "IsBegin", "ReleaseOperation", "Remark", "Tip", "RequireStage",
              "OpenMod", "RequireGuideGroupID", "SkipGuideGroupID", "SkipStageID", "RequireLevel"},
             {{"G1", " 7", "-2", "true", "", "r", "提示", "+3", "", "0", "0", "0", "0"},
              {"G2", "1", "1", "1", "", "", "", "", "", "", "", "", ""},
              {"G3", "1", "1", "TRUE", "", "", "", "", "", "", "", "", ""}}));
    // Count accepts more than plain digits: fractions are cut toward zero, so 3.99 gives 3 and
    // -2.5 gives -2, an exponent is worked out, and parentheses mean a negative number.
    Load("AdsCountReward", Csv({"Count"}, {{"3.99"}, {"-2.5"}, {"1e3"}, {"(4)"}}));
    Load("IntruderLevel", Csv({"Level", "HPMultiple"}, {{"1", "1.5"}, {"2", "-2e-1"}, {"3", ""}}));
    InitTables();
    const Static_Guide_t* g1 = StaticDataInterface::Guide.GetGuideData("G1");
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->ID, 7);
    EXPECT_EQ(g1->Index, -2);
    EXPECT_EQ(g1->RequireStage, 3);
    EXPECT_EQ(g1->ReleaseOperation, 0);
    EXPECT_TRUE(g1->IsBegin);
    EXPECT_FALSE(StaticDataInterface::Guide.GetGuideData("G2")->IsBegin);
    EXPECT_TRUE(StaticDataInterface::Guide.GetGuideData("G3")->IsBegin);
    std::vector<int64_t> counts;
    // Walking mDatas gives the rows in file order; sorted keys would start with -4.
    for (const auto& [count, row] : StaticDataInterface::AdsCountReward.mDatas) counts.push_back(count);
    EXPECT_EQ(counts, (std::vector<int64_t>{3, -2, 1000, -4}));
    EXPECT_FLOAT_EQ(StaticDataInterface::IntruderLevel.GetIntruderLevel("2")->HPMultiple, -0.2f);
    EXPECT_FLOAT_EQ(StaticDataInterface::IntruderLevel.GetIntruderLevel("3")->HPMultiple, 0.0f);
}

TEST_F(StaticDataInterfaceTest, DataErrorsNameFileLineAndColumn) {
    struct Case {
        std::string table;
        std::string text;
        int line;
        std::string column;
    };
    const std::vector<Case> cases = {
        {"MantisEgg", Csv({"Egg", "EggTime", "Mod"}, {{"100", "60", "1"}, {"100", "90", "2"}}), 5, "Egg"},
        {"MantisEgg", Csv({"Egg", "EggTime"}, {{"100", "60"}}), 2, "Mod"},
        {"MantisEgg", Csv({"Egg", "EggTime", "Mod"}, {{"100", "abc", "1"}}), 4, "EggTime"},
        {"MantisEgg", Csv({"Egg", "EggTime", "Mod"}, {{"100", " ", "1"}}), 4, "EggTime"},
        {"MantisEgg", Csv({"Egg", "EggTime", "Mod"}, {{"100", "1.5", "1"}}), 4, "EggTime"},
        {"MantisEgg", Csv({"Egg", "EggTime", "Mod"}, {{"100", "99999999999", "1"}}), 4, "EggTime"},
        {"MantisEgg", Csv({"Egg", "EggTime", "Mod", "Egg"}, {}), 2, "Egg"},
        // A decimal comma makes a cell too many: the whole line is at fault.
        {"IntruderLevel", Csv({"Level", "HPMultiple"}, {{"1", "1,5"}, {"2", "x"}}), 4, ""},
        {"IntruderLevel", Csv({"Level", "HPMultiple"}, {{"1", "1.5"}, {"2", "x"}}), 5, "HPMultiple"},
        {"AdsCountReward", Csv({"Count"}, {{"99999999999999999999"}}), 4, "Count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        mFiles.clear();
        Load(c.table, c.text);
        ExpectDataError("CSV/" + c.table, c.line, c.column);
    }
}

// Config is loaded first and Restrictions last, so the missing columns in Restrictions are noticed
// when the other tables are already filled, and those must be emptied again.
TEST_F(StaticDataInterfaceTest, FailedLoadLeavesNoTableFilled) {
    LoadConfig("CSV", "1000");
    Load("Restrictions", Csv({"Key"}, {{"R1"}}));
    EXPECT_THROW(InitTables(), TableDataError);
    EXPECT_EQ(StaticDataInterface::Configs.GetCount(), 0);
    EXPECT_EQ(StaticDataInterface::Configs.GetDataById("StartGold"), "");
}

// Unlike MantisEgg, this table accepts rows with the same id and level. Of the two level 0 rows
// the first one answers, giving 5 and not 6.
TEST_F(StaticDataInterfaceTest, UpgradeRowsMayRepeatAndKeepFileOrder) {
    const std::vector<std::string> columns = {
        "Id",        "Name",      "Sort",        "Level",      "Build",         "ATRValue", "ATRType",
        "Condition", "AddString", "ConsumeProp", "ConsumeNum", "ChapterUnlock", "PageType", "Describe"};
    Load("StrengthenLevel",
         Csv(columns, {{"13", "金币掉落", "1", "2", "1", "9", "", "1", "", "", "", "", "1", ""},
                       {"13", "金币掉落", "1", "0", "1", "5", "", "1", "", "", "", "", "1", ""},
                       {"13", "金币掉落", "1", "0", "1", "6", "", "1", "", "", "", "", "1", ""},
                       {"13", "金币掉落", "1", "1", "1", "7", "", "1", "", "", "", "", "1", ""}}));
    InitTables();
    const StaticStrengthenLevel& table = StaticDataInterface::StrengthenLevel;
    EXPECT_EQ(table.GetCount(), 4);
    EXPECT_FLOAT_EQ(table.GetStrength(StrengthType::GoldDrops, 0)->ATRValue, 5.0f);
    // The answer is the level of the last row in the file, 1, and not the largest level, 2. An
    // upgrade without rows gives 0.
    EXPECT_EQ(table.GetMAxLevel(StrengthType::GoldDrops), 1);
    EXPECT_EQ(table.GetPageType(StrengthType::GoldDrops), 1);
    EXPECT_EQ(table.GetMAxLevel(StrengthType::Snail), 0);
    EXPECT_EQ(table.GetStrength(StrengthType::GoldDrops, 3), nullptr);
}

// Upgrade rows are found through an index; every way of changing the rows must be seen by the next
// question, including edits that move the first row of a level.
TEST_F(StaticDataInterfaceTest, UpgradeRowsFoundFollowEveryChangeOfTheRows) {
    StaticStrengthenLevel& table = StaticDataInterface::StrengthenLevel;
    // Turns "no row" into -1, a value no row here has, so the table of cases can expect absence
    // like a number.
    const auto value = [&](int level) {
        const Static_StrengthenLevel_t* row = table.GetStrength(StrengthType::FoodLimit, level);
        return row ? row->ATRValue : -1.0f;
    };
    const auto row = [](int level, float atr) {
        Static_StrengthenLevel_t r;
        r.Id = static_cast<int>(StrengthType::FoodLimit);
        r.Level = level;
        r.ATRValue = atr;
        return r;
    };
    // Replaces the whole list without loading the tables; the lookups need no CSV text.
    table.EditRows([&](auto& rows) { rows = {row(0, 10), row(1, 20)}; });
    // This first question matters: it makes the table answer from the old rows once, so that a
    // stale index would show up in the cases below.
    ASSERT_EQ(value(1), 20.0f);
    // Each case edits what the previous one left. After the first, both rows have level 1 and the
    // one in front, 10, answers. Erasing that row later lets 20 answer, and putting 40 in front
    // takes over from 20 in turn.
    const struct {
        const char* change;
        std::function<void(StaticStrengthenLevel::Rows&)> edit;
        float level0;
        float level1;
    } cases[] = {
        {"a level changed in place", [](auto& rows) { rows[0].Level = 1; }, -1, 10},
        {"a value changed in place", [](auto& rows) { rows[0].ATRValue = 11; }, -1, 11},
        {"a row added at the end", [&](auto& rows) { rows.push_back(row(0, 30)); }, 30, 11},
        {"the first of two rows erased", [](auto& rows) { rows.erase(rows.begin()); }, 30, 20},
        {"a row put in front", [&](auto& rows) { rows.insert(rows.begin(), row(1, 40)); }, 30, 40},
        {"all rows cleared", [](auto& rows) { rows.clear(); }, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        table.EditRows(c.edit);
        // Asking both levels also catches an index that updated one level and left the other as it
        // was.
        EXPECT_EQ(value(0), c.level0);
        EXPECT_EQ(value(1), c.level1);
    }
    table.EditRows([&](auto& rows) { rows = {row(0, 10)}; });
    // Asked again before DeInit, for the same reason as at the start: the emptied table must not
    // answer from before.
    ASSERT_EQ(value(0), 10.0f);
    table.DeInit();
    EXPECT_EQ(value(0), -1.0f);
    // The same single row returns after the table was emptied, so the earlier "not found" must not
    // stick either.
    table.EditRows([&](auto& rows) { rows = {row(0, 10)}; });
    ASSERT_EQ(value(0), 10.0f);
    InitTables();
    // The loaded table has one row, as many as before the load, so comparing the number of rows
    // would not reveal the change.
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(value(0), -1.0f);
}

}  // namespace
