#pragma once
#include <cstdint>
#include <string>

#include "tables/CSVReader.h"

// Fills one record from one row of a reader, column by column (the record's VisitColumns names
// them). A missing column or a cell that is not a number of the field's type throws TableDataError.
class TableRowReader {
  public:
    TableRowReader(const CSVReader& reader, int index) : mReader(reader), mIndex(index) {}

    void operator()(const char* column, std::string& field) const { field = Cell(column); }
    void operator()(const char* column, int32_t& field) const;
    void operator()(const char* column, int64_t& field) const;
    void operator()(const char* column, float& field) const;
    void operator()(const char* column, bool& field) const;

    template <class Record>
    static Record Build(const CSVReader& reader, int index) {
        Record record{};
        record.VisitColumns(TableRowReader(reader, index));
        return record;
    }

  private:
    const std::string& Cell(const char* column) const;
    [[noreturn]] void Fail(const char* column, const std::string& problem) const;
    // An empty cell gives 0; otherwise the cell must parse.
    template <class T, class Parse>
    void Number(const char* column, T& field, Parse parse, const char* kind) const {
        const std::string& cell = Cell(column);
        if (cell.empty()) {
            field = 0;
            return;
        }
        const auto value = parse(cell);
        if (!value) Fail(column, "\"" + cell + "\" is not " + kind);
        field = *value;
    }

    const CSVReader& mReader;
    int mIndex;
};
