#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// The rows of a keyed table in file order, found by key in constant time. Rows are only added.
template <class Key, class Value>
class TableRows {
  public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // False (and nothing added) when the key is already present.
    bool Add(const Key& key, Value value) {
        if (mIndex.count(key) > 0) return false;
        mIndex.emplace(key, mEntries.size());
        mEntries.emplace_back(key, std::move(value));
        return true;
    }
    const Value* Find(const Key& key) const {
        const auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    bool Contains(const Key& key) const { return mIndex.count(key) > 0; }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }
    const Entry& front() const { return mEntries.front(); }
    const Entry& back() const { return mEntries.back(); }
    void clear() {
        mEntries.clear();
        mIndex.clear();
    }

  private:
    std::vector<Entry> mEntries;
    std::unordered_map<Key, size_t> mIndex;
};
