#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. A listener added or removed during a
// call takes effect from the next call.
template <typename... Args>
class UiEvent {
  public:
    int AddListener(std::function<void(Args...)> listener) {
        mListeners.emplace_back(mNextId, std::move(listener));
        return mNextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(mListeners, [id](auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { mListeners.clear(); }
    bool HasListeners() const { return !mListeners.empty(); }
    void Invoke(Args... args) const {
        const auto listeners = mListeners;
        for (const auto& [id, fn] : listeners) fn(args...);
    }

  private:
    std::vector<std::pair<int, std::function<void(Args...)>>> mListeners;
    int mNextId = 1;
};

}  // namespace engine
