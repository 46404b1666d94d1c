#pragma once
#include <curl/curl.h>

namespace engine {

// libcurl's process-wide set-up, done once before the first transfer.
void EnsureCurlGlobalInit();

// Makes the transfer give up once the network workers are asked to stop (libcurl asks about once a
// second while a server is silent), so quitting does not wait out the transfer's time-out.
void AbortWhenWorkersStop(CURL* curl);

}  // namespace engine
