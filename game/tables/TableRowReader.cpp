/*
 * Converts the cells of one CSV row into typed record fields and turns a failure into a
 * TableDataError with its place in the file.
 */
#include "tables/TableRowReader.h"

#include "tables/CellParser.h"
#include "tables/TableDataError.h"

const std::string& TableRowReader::Cell(const char* column) const {
    const CSVReader::Row& row = mReader.GetRow(mIndex);
    const auto it = row.find(column);
    if (it == row.end()) Fail(column, "column missing");
    return it->second;
}

// A missing column is reported at the header line, where its name should stand; a bad cell at its
// own row's line.
void TableRowReader::Fail(const char* column, const std::string& problem) const {
    const bool missing = mReader.GetRow(mIndex).count(column) == 0;
    throw TableDataError(mReader.GetFileName(),
                         missing ? mReader.GetHeaderLine() : mReader.GetRowLine(mIndex), column, problem);
}

void TableRowReader::operator()(const char* column, int32_t& field) const {
    Number(column, field, CellParser::Int, "a 32-bit integer");
}

void TableRowReader::operator()(const char* column, int64_t& field) const {
    Number(column, field, CellParser::LongAnyStyle, "a 64-bit number");
}

void TableRowReader::operator()(const char* column, float& field) const {
    Number(column, field, CellParser::Float, "a number");
}

void TableRowReader::operator()(const char* column, bool& field) const {
    // Bypasses Number, so neither its empty-cell rule nor its parse check applies to booleans.
    field = CellParser::Bool(Cell(column));
}
