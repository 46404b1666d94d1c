/*
 * Loads table text into CSVReader and checks the rows, the line numbers and the data errors. The
 * first three lines that are not blank are the header, with the column names on the second, and
 * each later one becomes a row keyed by column name. Blank lines are skipped as rows but still
 * counted, so an error gives the line as an editor shows it. Mistakes in the data are reported by
 * TableDataError, which names the file passed to the constructor.
 */
#include "tables/CSVReader.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "tables/TableDataError.h"

namespace {

class CSVReaderTest : public testing_support::EngineTest {};

TEST_F(CSVReaderTest, SecondLineNamesColumnsAndDataStartsAtTheFourth) {
    CSVReader reader;
    EXPECT_TRUE(reader.LoadCSVFile("说明,说明\nId,Name\nstring,string\n1,青翠螳螂\n2,褐背螳螂\n"));
    ASSERT_EQ(reader.GetRowCount(), 2);
    EXPECT_EQ(reader.mCloumn, 2);
    EXPECT_EQ(reader.GetRow(0).at("Id"), "1");
    EXPECT_EQ(reader.GetRow(1).at("Name"), "褐背螳螂");
    EXPECT_EQ(reader.GetRowLine(1), 5);
}

// The variants are LF, CRLF, a lone CR without a final line end, blank lines in between, and a
// leading UTF-8 byte order mark. A mark that was not removed would become part of the first line.
TEST_F(CSVReaderTest, LineEndsAndBlankLinesDoNotChangeTheRows) {
    const std::vector<std::string> texts = {
        "n\nA,B\nt\n1,x\n2,y\n",
        "n\r\nA,B\r\nt\r\n1,x\r\n2,y\r\n",
        "n\rA,B\rt\r1,x\r2,y",
        "\n\nn\n\nA,B\n\n\nt\n1,x\n\n2,y\n\n",
        "\xEF\xBB\xBFn\nA,B\nt\n1,x\n2,y\n",
    };
    for (const std::string& text : texts) {
        CSVReader reader;
        reader.LoadCSVFile(text);
        ASSERT_EQ(reader.GetRowCount(), 2) << text;
        EXPECT_EQ(reader.GetRow(0).at("B"), "x");
        EXPECT_EQ(reader.GetRow(1).at("A"), "2");
    }
}

// The row splits into a quoted q with a space on either side, a single space, and nothing. Quotes
// have no special meaning, so a comma cannot be protected by them.
TEST_F(CSVReaderTest, CellsAreKeptExactlyWithoutTrimmingOrQuotes) {
    CSVReader reader;
    reader.LoadCSVFile("n\nA,B,C\nt\n \"q\" , ,\n");
    ASSERT_EQ(reader.GetRowCount(), 1);
    EXPECT_EQ(reader.GetRow(0).at("A"), " \"q\" ");
    EXPECT_EQ(reader.GetRow(0).at("B"), " ");
    EXPECT_EQ(reader.GetRow(0).at("C"), "");
}

// Only empty text returns false. Text made of blank lines or of a header alone counts as loaded,
// with no rows.
TEST_F(CSVReaderTest, FilesWithoutDataGiveNoRows) {
    for (const std::string text : {"", "n\n", "n\nA,B\n", "n\nA,B\nt\n", "\n\n\n"}) {
        CSVReader reader;
        EXPECT_EQ(reader.LoadCSVFile(text), !text.empty()) << text;
        EXPECT_EQ(reader.GetRowCount(), 0) << text;
    }
}

// A data row that does not match the header stops the load, with the file and line of the row; the
// rows before it do not stay loaded in a half-read table.
TEST_F(CSVReaderTest, RowsThatDoNotMatchTheHeaderFailNamingFileAndLine) {
    struct Case {
        const char* what;
        std::string row;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"one cell too few", "3,z,w", "3 cells where the header names 4 columns"},
        {"one cell too many", "3,z,w,v,u", "5 cells where the header names 4 columns"},
        {"a single cell", "3", "1 cell where the header names 4 columns"},
        {"spaces only", "   ", "a data line of only white space"},
        {"a tab and a space", "\t ", "a data line of only white space"},
        {"an empty comment cell only", ",,,", ""},
    };
    for (const Case& c : cases) {
        CSVReader reader("CSV/Prop");
        // The row under test is the sixth line: three header lines, one good row and a blank line
        // come before it. The expected 6 thus also proves that blank lines are counted. The header
        // has four columns, because the unnamed third one counts as well.
        const std::string text = "n\nA,B,,C\nt\n1,x,note,y\n\n" + c.row + "\n4,z,,w\n";
        // An empty problem marks a row that must load. Three commas make four empty cells, which
        // matches the header.
        if (c.problem.empty()) {
            EXPECT_NO_THROW(reader.LoadCSVFile(text)) << c.what;
            continue;
        }
        try {
            reader.LoadCSVFile(text);
            ADD_FAILURE() << c.what << ": expected a data error";
        } catch (const TableDataError& e) {
            EXPECT_EQ(e.File(), "CSV/Prop") << c.what;
            EXPECT_EQ(e.Line(), 6) << c.what;
            EXPECT_EQ(std::string(e.what()), "CSV/Prop line 6: " + c.problem) << c.what;
        }
    }
}

// The second and fourth columns have no name, so their cells, note and tail, are left out of the
// row and only A and B remain.
TEST_F(CSVReaderTest, ColumnWithEmptyNameIsACommentColumn) {
    CSVReader reader;
    reader.LoadCSVFile("n\nA,,B,\nt\n1,note,2,tail\n");
    ASSERT_EQ(reader.GetRowCount(), 1);
    EXPECT_EQ(reader.GetRow(0).size(), 2u);
    EXPECT_EQ(reader.GetRow(0).at("B"), "2");
}

TEST_F(CSVReaderTest, RepeatedColumnNameFailsNamingFileLineAndColumn) {
    CSVReader reader("CSV/Chapter");
    try {
        reader.LoadCSVFile("\nn\nLevelId,Name,LevelId\nt\n1,a,1\n");
        FAIL() << "expected a data error";
    } catch (const TableDataError& e) {
        EXPECT_EQ(e.File(), "CSV/Chapter");
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Column(), "LevelId");
        EXPECT_NE(std::string(e.what()).find("CSV/Chapter line 3"), std::string::npos);
    }
}

TEST_F(CSVReaderTest, ACellThatIsNotUtf8FailsNamingFileLineAndColumn) {
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"lone continuation byte", "\x80"},
        {"cut-short sequence", "\xE8\x9E"},
        {"cut short before the separator", "\xE8"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong three-byte form", "\xE0\x80\xAF"},
        {"surrogate half", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"invalid lead byte", "\xFF"},
        {"GBK text", "\xF3\xEB\xC0\xC9"},
    };
    for (const auto& [what, cell] : bad) {
        CSVReader reader("CSV/MantisType");
        try {
            reader.LoadCSVFile("n\nId,Name\nt\n1,青翠螳螂\n2," + cell + "\n");
            ADD_FAILURE() << what << ": expected a data error";
        } catch (const TableDataError& e) {
            EXPECT_EQ(e.File(), "CSV/MantisType") << what;
            EXPECT_EQ(e.Line(), 5) << what;
            EXPECT_EQ(e.Column(), "Name") << what;
            EXPECT_NE(std::string(e.what()).find("not valid UTF-8"), std::string::npos) << what;
        }
    }
    // Every length of sequence, the edges of the ranges, and a comment column's bytes are fine.
    CSVReader reader("CSV/MantisType");
    // The third column has no name, so its 0xFF byte is not checked and the row still loads.
    reader.LoadCSVFile(
        "n\nId,Name,\nt\n1,A\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF,\xFF\n");
    ASSERT_EQ(reader.GetRowCount(), 1);
    // One byte for the A, then two sequences each of two, three and four bytes: 1 + 4 + 6 + 8 =
    // 19, so no byte is lost or replaced.
    EXPECT_EQ(reader.GetRow(0).at("Name").size(), 19u);
}

}  // namespace
