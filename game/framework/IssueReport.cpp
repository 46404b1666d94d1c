/*
 * Holds one replaceable reporter function and passes each title and text straight to it; with an
 * empty reporter, Commit does nothing.
 */
#include "framework/IssueReport.h"

#include "framework/ResettableSlot.h"

namespace {

IssueReport::Reporter& Current() {
    return ResettableSlot<IssueReport, IssueReport::Reporter>::Get();
}

}  // namespace

void IssueReport::SetReporter(Reporter reporter) {
    Current() = std::move(reporter);
}

void IssueReport::Commit(const std::string& title, const std::string& content) {
    if (const Reporter& reporter = Current()) reporter(title, content);
}
