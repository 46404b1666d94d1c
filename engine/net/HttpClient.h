#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

struct HttpRequest {
    std::string method = "POST";  // "POST" or "GET"
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    long timeoutSeconds = 10;
};

struct HttpResponse {
    bool ok = false;  // connected, no time-out, status below 400
    long status = 0;
    std::string body;
    std::string error;  // why it failed, empty when ok
};

// Performs one request, blocking; runs on a worker thread.
class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    virtual HttpResponse Perform(const HttpRequest& request) = 0;
};

// libcurl, http and https only, certificates checked, no redirects followed.
class CurlHttpTransport final : public HttpTransport {
  public:
    HttpResponse Perform(const HttpRequest& request) override;
};

// Sends requests on worker threads; each task completes on the main thread, in the frame after
// the transfer ended.
class HttpClient {
  public:
    static Task<HttpResponse> Send(HttpRequest request);
    // Replaces the transport (tests); null restores libcurl.
    static void SetTransport(std::shared_ptr<HttpTransport> transport);
};

}  // namespace engine
