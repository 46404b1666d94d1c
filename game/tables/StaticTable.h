#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "tables/CSVReader.h"
#include "tables/TableDataError.h"
#include "tables/TableRowReader.h"

// Locates and parses one table file (the A/B folder first, then "CSV"); see StaticDataInterface.
CSVReader LoadTableReader(const std::string& csvName);

// The data error of a table that loaded no row; none when it has rows.
inline std::optional<TableDataError> NoRowsError(const CSVReader& reader, int rowCount) {
    if (rowCount > 0) return std::nullopt;
    return TableDataError(reader.GetFileName(), reader.WhyNoRows());
}

// Base of a design table keyed by one column: rows in file order, found by key. Init replaces the
// rows only when the whole file loaded, so a broken file never leaves a half-filled table. Init
// answers false when the table has no row (the registry decides whether that is an error).
template <class Record, auto KeyField>
class StaticTable {
  public:
    using RecordType = Record;
    using KeyType = std::remove_cvref_t<decltype(std::declval<Record&>().*KeyField)>;
    using Container = engine::OrderedMap<KeyType, Record>;

    explicit StaticTable(std::string fileName) : mFileName(std::move(fileName)) {}

    // Throws TableDataError for a repeated key, a missing column or a bad number.
    bool Init() {
        const CSVReader reader = LoadTableReader(mFileName);
        Container rows;
        for (int i = 0; i < reader.GetRowCount(); ++i) {
            Record record = TableRowReader::Build<Record>(reader, i);
            const KeyType key = record.*KeyField;
            if (!rows.try_emplace(key, std::move(record)).second)
                throw TableDataError(reader.GetFileName(), reader.GetRowLine(i), KeyColumnName(),
                                     "key used twice");
        }
        mDatas = std::move(rows);
        mNoRowsError = NoRowsError(reader, GetCount());
        return !mNoRowsError;
    }
    void DeInit() { mDatas.clear(); }
    int GetCount() const { return static_cast<int>(mDatas.size()); }
    const std::string& FileName() const { return mFileName; }
    // Why the last Init found no row.
    const std::optional<TableDataError>& GetNoRowsError() const { return mNoRowsError; }
    // The row with that key, or null.
    const Record* Find(const KeyType& key) const {
        const auto it = mDatas.find(key);
        return it == mDatas.end() ? nullptr : &it->second;
    }

    Container mDatas;

  protected:
    // The first field of every keyed record is not always the key, so the name comes from the record.
    static std::string KeyColumnName() {
        std::string name;
        Record probe{};
        probe.VisitColumns([&](const char* column, auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, KeyType>)
                if (name.empty() && &field == &(probe.*KeyField)) name = column;
        });
        return name;
    }

  private:
    std::string mFileName;
    std::optional<TableDataError> mNoRowsError;
};

// A keyed table whose rows change only through Init, DeInit and EditRows, each change counted, so a
// reader may keep what it worked out from the rows for as long as ChangeCount stays the same
// (KeptTableValue does).
template <class Record, auto KeyField>
class CountedStaticTable : private StaticTable<Record, KeyField> {
    using Base = StaticTable<Record, KeyField>;

  public:
    using Base::FileName;
    using Base::Find;
    using Base::GetCount;
    using Base::GetNoRowsError;
    using typename Base::Container;
    using typename Base::KeyType;
    using typename Base::RecordType;

    explicit CountedStaticTable(std::string fileName) : Base(std::move(fileName)) {}
    CountedStaticTable(const CountedStaticTable&) = delete;
    CountedStaticTable& operator=(const CountedStaticTable&) = delete;

    bool Init() {
        ++mChangeCount;
        return Base::Init();
    }
    void DeInit() {
        ++mChangeCount;
        Base::DeInit();
    }
    // Changes the rows in place (edit gets them by reference and must not keep them).
    template <class Edit>
    void EditRows(Edit&& edit) {
        ++mChangeCount;
        edit(this->mDatas);
        ++mChangeCount;
    }
    uint64_t ChangeCount() const { return mChangeCount; }
    const Container& Rows() const { return this->mDatas; }

  private:
    uint64_t mChangeCount = 0;
};

// Base of a table without a key: rows in file order, repeated values allowed.
template <class Record>
class StaticListTable {
  public:
    using RecordType = Record;

    explicit StaticListTable(std::string fileName) : mFileName(std::move(fileName)) {}

    bool Init() {
        const CSVReader reader = LoadTableReader(mFileName);
        std::vector<Record> rows;
        for (int i = 0; i < reader.GetRowCount(); ++i)
            rows.push_back(TableRowReader::Build<Record>(reader, i));
        mDatas = std::move(rows);
        mNoRowsError = NoRowsError(reader, GetCount());
        return !mNoRowsError;
    }
    void DeInit() { mDatas.clear(); }
    int GetCount() const { return static_cast<int>(mDatas.size()); }
    const std::string& FileName() const { return mFileName; }
    const std::optional<TableDataError>& GetNoRowsError() const { return mNoRowsError; }

    std::vector<Record> mDatas;

  private:
    std::string mFileName;
    std::optional<TableDataError> mNoRowsError;
};
