#pragma once
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Serialization {

// A map that can be saved. It keeps its entries in insertion order, so its saved form (an ordered
// array of [key, value] pairs) and every pass over it come out the same on every run.
template <typename TKey, typename TValue>
class SerializableDictionary {
  public:
    static constexpr std::string_view kSaveTypeTag = "SerializableDictionary";
    using Entry = std::pair<TKey, TValue>;

    SerializableDictionary() = default;

    size_t Count() const { return mEntries.size(); }
    bool ContainsKey(const TKey& key) const { return mIndex.count(key) > 0; }
    // The value under the key, added as a default value when missing.
    TValue& operator[](const TKey& key) {
        auto it = mIndex.find(key);
        if (it != mIndex.end()) return mEntries[it->second].second;
        mIndex.emplace(key, mEntries.size());
        mEntries.emplace_back(key, TValue{});
        return mEntries.back().second;
    }
    // Sets the value, keeping the key's place when it is already there.
    void Set(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
    const TValue* Find(const TKey& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    bool TryGetValue(const TKey& key, TValue& out) const {
        const TValue* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    bool Remove(const TKey& key) {
        auto it = mIndex.find(key);
        if (it == mIndex.end()) return false;
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(it->second));
        mIndex.erase(it);
        for (size_t i = 0; i < mEntries.size(); ++i) mIndex[mEntries[i].first] = i;
        return true;
    }
    void Clear() {
        mEntries.clear();
        mIndex.clear();
    }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    bool operator==(const SerializableDictionary& o) const { return mEntries == o.mEntries; }

    friend void to_json(nlohmann::json& j, const SerializableDictionary& d) {
        j = nlohmann::json::array();
        for (const auto& [k, v] : d.mEntries) j.push_back(nlohmann::json::array({k, v}));
    }
    // Anything but an array of [key, value] pairs is refused (throws, as a malformed record).
    friend void from_json(const nlohmann::json& j, SerializableDictionary& d) {
        d.Clear();
        for (const auto& pair : j.get_ref<const nlohmann::json::array_t&>()) {
            if (!pair.is_array() || pair.size() != 2)
                throw std::invalid_argument("dictionary entry is not a pair");
            d.Set(pair[0].get<TKey>(), pair[1].get<TValue>());
        }
    }

  private:
    std::vector<Entry> mEntries;
    std::unordered_map<TKey, size_t> mIndex;
};

}  // namespace Serialization
