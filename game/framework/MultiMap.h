#pragma once
#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

// A map ordered by key from T to a list of K. Emptied lists go back to a small pool for reuse.
template <typename T, typename K>
class MultiMap {
  public:
    using List = std::vector<K>;
    using Dictionary = std::map<T, List>;

    // Appends k to t's list, making the list when t is new.
    void Add(const T& t, const K& k) {
        auto it = mDictionary.find(t);
        if (it == mDictionary.end()) it = mDictionary.emplace(t, FetchList()).first;
        it->second.push_back(k);
    }

    // Removes the first k from t's list; an emptied list goes, and t with it.
    bool Remove(const T& t, const K& k) {
        auto it = mDictionary.find(t);
        if (it == mDictionary.end()) return false;
        auto& list = it->second;
        auto found = std::find(list.begin(), list.end(), k);
        if (found == list.end()) return false;
        list.erase(found);
        if (list.empty()) Erase(it);
        return true;
    }

    // Removes t and its whole list.
    bool Remove(const T& t) {
        auto it = mDictionary.find(t);
        if (it == mDictionary.end()) return false;
        Erase(it);
        return true;
    }

    // A copy of t's list; empty when t is absent.
    List GetAll(const T& t) const {
        auto it = mDictionary.find(t);
        return it == mDictionary.end() ? List{} : it->second;
    }

    // t's list itself, or null.
    List* operator[](const T& t) {
        auto it = mDictionary.find(t);
        return it == mDictionary.end() ? nullptr : &it->second;
    }

    // The first element of t's list; K's default when t is absent or its list is empty.
    K GetOne(const T& t) const {
        auto it = mDictionary.find(t);
        return it == mDictionary.end() || it->second.empty() ? K{} : it->second.front();
    }

    bool Contains(const T& t, const K& k) const {
        auto it = mDictionary.find(t);
        return it != mDictionary.end() &&
               std::find(it->second.begin(), it->second.end(), k) != it->second.end();
    }
    bool ContainsKey(const T& t) const { return mDictionary.count(t) > 0; }
    size_t Count() const { return mDictionary.size(); }
    // Removes every key; the lists are not pooled.
    void Clear() { mDictionary.clear(); }

    // The lowest key with its list; throws on an empty map.
    typename Dictionary::value_type& First() {
        if (mDictionary.empty()) throw std::out_of_range("MultiMap is empty");
        return *mDictionary.begin();
    }
    const T& FirstKey() { return First().first; }
    Dictionary& GetDictionary() { return mDictionary; }

  private:
    static constexpr size_t kPoolLimit = 100;

    List FetchList() {
        if (mQueue.empty()) return {};
        List list = std::move(mQueue.back());
        mQueue.pop_back();
        list.clear();
        return list;
    }

    void Erase(typename Dictionary::iterator it) {
        List list = std::move(it->second);
        mDictionary.erase(it);
        if (mQueue.size() > kPoolLimit) return;
        list.clear();
        mQueue.push_back(std::move(list));
    }

    Dictionary mDictionary;
    std::vector<List> mQueue;
};
