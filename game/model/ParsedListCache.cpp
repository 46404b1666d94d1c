/*
 * Caches parsed number lists so that a table cell is parsed again only when its text changes. All
 * getters go through Lookup, which finds the entry by the cell's address and compares the text.
 */
#include "model/ParsedListCache.h"

#include <unordered_map>

#include "engine/core/Resettable.h"
#include "framework/Utils.h"
#include "tables/StaticDataInterface.h"

namespace {
template <class T>
struct Entry {
    std::string text;
    std::vector<T> values;
};

// Entries by the address of the cell; an entry counts only while its text still matches.
template <class T>
std::unordered_map<const std::string*, Entry<T>>& Entries() {
    // Each element type has its own map, so a cell read as floats and as ints keeps two entries.
    static auto* entries = [] {
        auto* e = new std::unordered_map<const std::string*, Entry<T>>();
        engine::RegisterReset([e] { e->clear(); });
        return e;
    }();
    return *entries;
}

// The returned reference survives later lookups of other cells, since map growth does not move
// entries. It should not be kept across a reset or a change of the cell.
template <class T, class Parse>
const std::vector<T>& Lookup(const std::string& cell, Parse&& parse) {
    Entry<T>& entry = Entries<T>()[&cell];
    // A cell changed from "1;2" to "1;3" is parsed again. An empty cell equals a new entry's text
    // and yields an empty list without parsing.
    if (entry.text != cell) {
        entry.text = cell;
        entry.values = parse();
    }
    return entry.values;
}
}  // namespace

const std::vector<float>& ParsedListCache::Floats(const std::string& cell) {
    return Lookup<float>(cell, [&] { return Utils::ParseFloatStrings(cell, ';'); });
}

const std::vector<int32_t>& ParsedListCache::Ints(const std::string& cell) {
    return Lookup<int32_t>(cell, [&] { return Utils::ParseIntStrings(cell, ';'); });
}

const std::vector<float>& ParsedListCache::ConfigFloats(const std::string& key) {
    // Static, so the reference returned for a missing key stays valid.
    static const std::vector<float> kNone;
    const Static_Config_t* row = StaticDataInterface::Configs.Find(key);
    if (!row) return kNone;
    return Lookup<float>(row->Value, [&] { return StaticDataInterface::Configs.GetFloatArrayDataById(key); });
}
