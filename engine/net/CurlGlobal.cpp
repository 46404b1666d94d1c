/*
 * Sets libcurl up once per process and ends transfers early while the shared worker group is
 * stopping.
 */
#include "engine/net/CurlGlobal.h"

#include <mutex>

#include "engine/net/WorkerGroup.h"

namespace engine {
namespace {

int AbortIfStopping(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return WorkerGroup::Shared().StopFlag() ? 1 : 0;
}

}  // namespace

void EnsureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void AbortWhenWorkersStop(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortIfStopping);
    // Progress calls are off by default, so without this the callback never runs.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

}  // namespace engine
