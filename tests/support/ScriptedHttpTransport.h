#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace testing_support {

// Answers requests from a queue of bodies (an empty queue fails the transfer) and keeps them.
class ScriptedHttpTransport : public engine::HttpTransport {
  public:
    engine::HttpResponse Perform(const engine::HttpRequest& request) override {
        std::lock_guard lock(mutex);
        requests.push_back(request);
        engine::HttpResponse r;
        if (answers.empty()) {
            r.error = "Couldn't connect to server";
            return r;
        }
        r.ok = true;
        r.status = 200;
        r.body = answers.front();
        answers.pop_front();
        return r;
    }
    std::mutex mutex;
    std::deque<std::string> answers;
    std::vector<engine::HttpRequest> requests;
};

}  // namespace testing_support
