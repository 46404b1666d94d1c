/*
 * Remembers under a mutex which texts were logged for each subject, until it succeeds or all are
 * cleared.
 */
#include "engine/storage/FailureLog.h"

#include "engine/core/Log.h"

namespace engine {

void FailureLog::Fail(const std::string& subject, const std::string& text) {
    {
        std::lock_guard lock(mMutex);
        if (!mTold[subject].insert(text).second) return;
    }
    // Logged after the lock is released, so slow logging holds up no other caller.
    Log::Error(text);
}

void FailureLog::Succeeded(const std::string& subject) {
    std::lock_guard lock(mMutex);
    mTold.erase(subject);
}

void FailureLog::Clear() {
    std::lock_guard lock(mMutex);
    mTold.clear();
}

}  // namespace engine
