// libFuzzer target for the design tables: the input is the text of one table file, read by the
// reader, then loaded by every table whose columns its header names (as the shipped files are by
// theirs). Each text must load or be refused with a data error, as a broken shipped table is refused
// at the start; nothing else may come out of it: no crash, no other exception.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "tables/CSVReader.h"
#include "tables/StaticDataInterface.h"
#include "tables/TableDataError.h"

namespace {

template <class Table>
bool NamesEveryColumn(const CSVReader& reader) {
    bool all = true;
    typename Table::RecordType probe{};
    probe.VisitColumns([&](const char* column, auto&) {
        all =
            all && std::find(reader.mNameStr.begin(), reader.mNameStr.end(), column) != reader.mNameStr.end();
    });
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CSVReader reader("CSV/Fuzz");
    try {
        reader.LoadCSVFile(text);
    } catch (const TableDataError&) {
        return 0;
    }
    StaticDataInterface::SetTextSource([&text](const std::string&) { return text; });
    StaticDataInterface::ForEachTable([&](auto& table) {
        if (!NamesEveryColumn<std::remove_reference_t<decltype(table)>>(reader)) return;
        try {
            table.Init();
        } catch (const TableDataError&) {
        }
    });
    return 0;
}
