#pragma once
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace table_test {

// A table file: an ignored first line, the column names, an ignored type line, then the rows.
inline std::string Csv(const std::vector<std::string>& columns,
                       const std::vector<std::vector<std::string>>& rows) {
    auto join = [](const std::vector<std::string>& cells) {
        std::string line;
        for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
        return line;
    };
    std::string text = "note\n" + join(columns) + "\ntypes\n";
    for (const auto& row : rows) text += join(row) + "\n";
    return text;
}

// A file with every column of the record; each row names only the cells it sets (the rest are empty).
template <class Record>
std::string CsvFor(const std::vector<std::map<std::string, std::string>>& rows) {
    std::vector<std::string> columns;
    Record probe{};
    probe.VisitColumns([&](const char* column, auto&) { columns.push_back(column); });
    std::vector<std::vector<std::string>> cells;
    for (const auto& row : rows) {
        std::vector<std::string> line;
        for (const std::string& column : columns) line.push_back(row.count(column) ? row.at(column) : "");
        cells.push_back(line);
    }
    return Csv(columns, cells);
}

// Feeds the tables from texts held in memory, keyed by asset path ("CSV/Chapter").
class TableTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StaticDataInterface::SetTextSource([this](const std::string& path) {
            const auto it = mFiles.find(path);
            return it == mFiles.end() ? std::string() : it->second;
        });
    }
    void Load(const std::string& table, const std::string& text) { mFiles["CSV/" + table] = text; }
    // Every table must have a row, so each table the test gives no file gets one row that names
    // only its first column ("0"); the guide table may stay empty and does.
    void FillOtherTables() {
        StaticDataInterface::ForEachTable([this](auto& table) {
            using Record = typename std::remove_cvref_t<decltype(table)>::RecordType;
            const std::string path = "CSV/" + table.FileName();
            if (mFiles.count(path) || static_cast<const void*>(&table) == &StaticDataInterface::Guide) return;
            std::string first;
            Record probe{};
            probe.VisitColumns([&](const char* column, auto&) {
                if (first.empty()) first = column;
            });
            mFiles[path] = CsvFor<Record>({{{first, "0"}}});
        });
    }
    // Loads what the test gave, the other tables as FillOtherTables makes them.
    void InitTables() {
        FillOtherTables();
        StaticDataInterface::Init();
    }

    std::map<std::string, std::string> mFiles;
};

}  // namespace table_test
