#pragma once
#include <vector>

namespace engine {

// The live (enabled, active) components of one kind, in the order they became live. Components add
// themselves in OnEnable and leave in OnDisable, so a pass never scans the whole object tree.
template <typename T>
class LiveSet {
  public:
    void Add(T* item) { mItems.push_back(item); }
    void Remove(T* item) { std::erase(mItems, item); }
    const std::vector<T*>& Items() const { return mItems; }
    void Clear() { mItems.clear(); }

  private:
    std::vector<T*> mItems;
};

}  // namespace engine
