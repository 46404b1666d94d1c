#pragma once
#include <string>
#include <unordered_map>
#include <vector>

// Reads one design table: the second non-empty line names the columns, data rows start at the
// fourth, cells are separated by "," without quoting or trimming. Columns with an empty name are
// comments and are dropped. A data row must hold a cell for every column of the header.
class CSVReader {
  public:
    using Row = std::unordered_map<std::string, std::string>;

    // The file name is used only in messages.
    explicit CSVReader(std::string fileName = "") : mFileName(std::move(fileName)) {}

    // False (and no rows) for an empty text. Throws TableDataError on a repeated column name, a data
    // line of only white space, a data row with fewer or more cells than the header names, or a kept
    // cell that is not valid UTF-8.
    bool LoadCSVFile(const std::string& text);
    int GetRowCount() const { return static_cast<int>(mDataArr.size()); }
    const Row& GetRow(int iIndex) const { return mDataArr.at(iIndex); }
    // Line of the row in the file (1-based, counting blank lines), for messages.
    int GetRowLine(int iIndex) const { return mRowLines.at(iIndex); }
    int GetHeaderLine() const { return mHeaderLine; }
    const std::string& GetFileName() const { return mFileName; }
    // Why no row was read (missing or empty file, no header, no data line), for a data error.
    std::string WhyNoRows() const;

    std::vector<Row> mDataArr;
    int mCloumn = 0;
    std::vector<std::string> mNameStr;

  private:
    void ParseColumnName(const std::string& line);
    void ParseRowData(const std::string& line, int lineNumber);

    std::string mFileName;
    std::vector<int> mRowLines;
    int mHeaderLine = 0;
    bool mHadText = false;
};
