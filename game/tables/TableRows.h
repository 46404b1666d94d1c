#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// Stand-in for the engine's insertion-ordered map (same calls): the rows of a keyed table in file
// order, found by key. Rows are only added.
template <class Key, class Value>
class TableRows {
public:
    using value_type = std::pair<const Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Appends when the key is new; the flag tells whether it was.
    std::pair<const_iterator, bool> try_emplace(const Key& key, Value value) {
        const auto found = mIndex.find(key);
        if (found != mIndex.end()) return {mEntries.begin() + found->second, false};
        mIndex.emplace(key, mEntries.size());
        mEntries.emplace_back(key, std::move(value));
        return {mEntries.end() - 1, true};
    }
    const_iterator find(const Key& key) const {
        const auto it = mIndex.find(key);
        return it == mIndex.end() ? mEntries.end() : mEntries.begin() + it->second;
    }
    bool contains(const Key& key) const { return mIndex.count(key) > 0; }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }
    const value_type& front() const { return mEntries.front(); }
    const value_type& back() const { return mEntries.back(); }
    void clear() {
        mEntries.clear();
        mIndex.clear();
    }

private:
    std::vector<value_type> mEntries;
    std::unordered_map<Key, size_t> mIndex;
};
