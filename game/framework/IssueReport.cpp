#include "framework/IssueReport.h"

#include "engine/core/Resettable.h"

namespace {

IssueReport::Reporter& Current() {
    static IssueReport::Reporter* reporter = [] {
        auto* r = new IssueReport::Reporter();
        engine::RegisterReset([r] { *r = nullptr; });
        return r;
    }();
    return *reporter;
}

}  // namespace

void IssueReport::SetReporter(Reporter reporter) {
    Current() = std::move(reporter);
}

void IssueReport::Commit(const std::string& title, const std::string& content) {
    if (const Reporter& reporter = Current()) reporter(title, content);
}
