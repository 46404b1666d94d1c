#pragma once
#include <functional>
#include <string>

// Where the framework hands its issue reports (a title and a text). The online services install
// the developer's report hook at start; nothing is reported while none is installed.
class IssueReport {
  public:
    using Reporter = std::function<void(const std::string& title, const std::string& content)>;

    static void SetReporter(Reporter reporter);
    static void Commit(const std::string& title, const std::string& content);
};
