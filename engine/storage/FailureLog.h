#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace engine {

// Logs a repeated failure once per kind (its text) for each thing that fails, until that thing
// succeeds again: a full disk fails every save, and one error line says so.
class FailureLog {
  public:
    void Fail(const std::string& subject, const std::string& text);
    void Succeeded(const std::string& subject);
    void Clear();

  private:
    std::mutex mMutex;
    std::map<std::string, std::set<std::string>> mTold;
};

}  // namespace engine
