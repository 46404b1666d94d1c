#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that keeps its entries in insertion order, with hashed lookup. Iteration yields
// std::pair<const K, V> in the order keys were first inserted; assigning to an existing key keeps
// its place. Iterators and references stay valid until their own entry is erased (as with
// std::list), so a loop may erase the current entry through `it = map.erase(it)`.
template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEq = std::equal_to<K>>
class OrderedMap {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using List = std::list<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;
    using reverse_iterator = typename List::reverse_iterator;
    using const_reverse_iterator = typename List::const_reverse_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) insert(e);
    }
    template <typename InputIt>
    OrderedMap(InputIt first, InputIt last) {
        for (; first != last; ++first) insert(*first);
    }
    OrderedMap(const OrderedMap& other) : mEntries(other.mEntries) { Reindex(); }
    OrderedMap(OrderedMap&& other) noexcept { swap(other); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            swap(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        if (this != &other) {
            clear();
            swap(other);
        }
        return *this;
    }

    iterator begin() noexcept { return mEntries.begin(); }
    iterator end() noexcept { return mEntries.end(); }
    const_iterator begin() const noexcept { return mEntries.begin(); }
    const_iterator end() const noexcept { return mEntries.end(); }
    const_iterator cbegin() const noexcept { return mEntries.cbegin(); }
    const_iterator cend() const noexcept { return mEntries.cend(); }
    reverse_iterator rbegin() noexcept { return mEntries.rbegin(); }
    reverse_iterator rend() noexcept { return mEntries.rend(); }
    const_reverse_iterator rbegin() const noexcept { return mEntries.rbegin(); }
    const_reverse_iterator rend() const noexcept { return mEntries.rend(); }

    size_type size() const noexcept { return mEntries.size(); }
    bool empty() const noexcept { return mEntries.empty(); }
    void clear() noexcept {
        mIndex.clear();
        mEntries.clear();
    }

    // First and last entries in insertion order; the map must not be empty.
    value_type& front() { return mEntries.front(); }
    const value_type& front() const { return mEntries.front(); }
    value_type& back() { return mEntries.back(); }
    const value_type& back() const { return mEntries.back(); }

    iterator find(const K& key) {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? mEntries.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? mEntries.cend() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return mIndex.find(key) != mIndex.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    // Throws std::out_of_range for a missing key.
    const V& at(const K& key) const {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("OrderedMap: missing key");
        return it->second;
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    // A missing key is appended with a value-initialised V.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    // Appends when the key is new; otherwise leaves the entry as it is. The flag tells which.
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }
    template <typename... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
        return try_emplace(key, std::forward<Args>(args)...);
    }
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        return TryEmplace(key, std::forward<Args>(args)...);
    }
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        return TryEmplace(std::move(key), std::forward<Args>(args)...);
    }
    // Appends when the key is new; otherwise assigns in place, keeping the entry's position.
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto result = try_emplace(key, std::forward<M>(value));
        if (!result.second) result.first->second = std::forward<M>(value);
        return result;
    }

    // Returns the number of entries removed (0 or 1).
    size_type erase(const K& key) {
        auto it = mIndex.find(key);
        if (it == mIndex.end()) return 0;
        mEntries.erase(it->second);
        mIndex.erase(it);
        return 1;
    }
    // Returns the entry after the erased one.
    iterator erase(const_iterator pos) {
        mIndex.erase(pos->first);
        return mEntries.erase(pos);
    }
    iterator erase(iterator pos) { return erase(const_iterator(pos)); }

    void swap(OrderedMap& other) noexcept {
        mEntries.swap(other.mEntries);
        mIndex.swap(other.mIndex);
    }

    // Equal when both hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const requires requires(const V& a, const V& b) { a == b; }
    {
        return size() == other.size() && std::equal(begin(), end(), other.begin(), [](auto& a, auto& b) {
                   return KeyEq{}(a.first, b.first) && a.second == b.second;
               });
    }

  private:
    // KeyArg is const K& or K; the key is copied or moved only when it is new.
    template <typename KeyArg, typename... Args>
    std::pair<iterator, bool> TryEmplace(KeyArg&& key, Args&&... args) {
        auto found = mIndex.find(key);
        if (found != mIndex.end()) return {found->second, false};
        mEntries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<KeyArg>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        auto it = std::prev(mEntries.end());
        try {
            mIndex.emplace(it->first, it);
        } catch (...) {
            mEntries.pop_back();
            throw;
        }
        return {it, true};
    }

    void Reindex() {
        mIndex.reserve(mEntries.size());
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) mIndex.emplace(it->first, it);
    }

    List mEntries;
    std::unordered_map<K, iterator, Hash, KeyEq> mIndex;
};

}  // namespace engine
