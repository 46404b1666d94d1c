#pragma once

namespace engine {

// libcurl's process-wide set-up, done once before the first transfer.
void EnsureCurlGlobalInit();

}  // namespace engine
