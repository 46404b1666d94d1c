#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Vorn::Combat {

// A callback with any number of subscribers, called in subscription order. Subscribing hands out
// a token to unsubscribe with, since functions cannot be compared.
template <typename... Args>
class MulticastCallback {
  public:
    using Token = int64_t;

    Token Subscribe(std::function<void(Args...)> callback) {
        const Token token = ++mLastToken;
        mSubscribers.emplace_back(token, std::move(callback));
        return token;
    }
    void Unsubscribe(Token token) {
        auto it = std::find_if(mSubscribers.begin(), mSubscribers.end(),
                               [token](const auto& entry) { return entry.first == token; });
        if (it != mSubscribers.end()) mSubscribers.erase(it);
    }
    bool HasSubscribers() const { return !mSubscribers.empty(); }
    void Clear() { mSubscribers.clear(); }

    // Calls a copy of the list, so subscribers may come and go while it runs.
    void Invoke(Args... args) const {
        const auto subscribers = mSubscribers;
        for (const auto& [token, callback] : subscribers) callback(args...);
    }

  private:
    std::vector<std::pair<Token, std::function<void(Args...)>>> mSubscribers;
    Token mLastToken = 0;
};

}  // namespace Vorn::Combat
