/*
 * Turns a request into a task whose result arrives on the main thread. Send files a completion
 * under a fresh id; a worker then runs the blocking transport and posts the response with that id
 * to MainThreadQueue, where Deliver looks the completion up again. The worker carries the id and
 * never the completion, so the pending map needs no lock as long as Send is called on the main
 * thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

#include "engine/core/Resettable.h"
#include "engine/net/CurlGlobal.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/net/WorkerGroup.h"

namespace engine {
namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

struct ClientState {
    std::mutex mutex;  // guards the transport slot; the pending map is main-thread only
    std::shared_ptr<HttpTransport> transport = std::make_shared<CurlHttpTransport>();
    std::map<int64_t, Completion<HttpResponse>> pending;
    int64_t nextId = 1;
};

ClientState& State() {
    static ClientState state;
    static const bool registered = (RegisterReset([] {
                                        // Workers are joined first, so none is still using a
                                        // transport when the pending completions and the custom
                                        // transport are dropped.
                                        WorkerGroup::Shared().StopAll();
                                        state.pending.clear();
                                        HttpClient::SetTransport(nullptr);
                                    }),
                                    true);
    (void)registered;
    return state;
}

void Deliver(int64_t id, HttpResponse response) {
    auto& pending = State().pending;
    auto it = pending.find(id);
    // An id without an entry, as after a reset cleared the map, drops its response.
    if (it == pending.end()) return;
    // Copied out and erased first, so the map is already consistent if SetResult leads to another
    // Send.
    Completion<HttpResponse> completion = it->second;
    pending.erase(it);
    completion.SetResult(std::move(response));
}

}  // namespace

HttpResponse CurlHttpTransport::Perform(const HttpRequest& request) {
    EnsureCurlGlobalInit();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "curl_easy_init failed";
        return response;
    }
    curl_slist* headers = nullptr;
    for (auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    AbortWhenWorkersStop(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps only this pointer, so request.body must stay unchanged until the transfer
        // ends; the explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // A transfer error wins over the status: a time-out after a 200 header leaves status 200 but
    // ok false. A completed 404 gives "HTTP/404" and keeps its body.
    if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.error = "HTTP/" + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    ClientState& s = State();
    MainThreadQueue::Attach();
    const int64_t id = s.nextId++;
    Completion<HttpResponse> completion;
    s.pending.emplace(id, completion);
    // The worker's own reference keeps this transport alive even if SetTransport replaces it
    // meanwhile.
    std::shared_ptr<HttpTransport> transport;
    {
        std::lock_guard lock(s.mutex);
        transport = s.transport;
    }
    const bool started = WorkerGroup::Shared().Start([transport, id, request = std::move(request)] {
        HttpResponse response = transport->Perform(request);
        MainThreadQueue::Post(
            [id, response = std::move(response)]() mutable { Deliver(id, std::move(response)); });
    });
    if (!started) {
        HttpResponse failed;
        failed.error = "thread error";
        // Posted rather than delivered here, so a failed start completes the task through the
        // queue, like a finished transfer.
        MainThreadQueue::Post([id, failed] { Deliver(id, failed); });
    }
    return completion.GetTask();
}

void HttpClient::SetTransport(std::shared_ptr<HttpTransport> transport) {
    ClientState& s = State();
    std::lock_guard lock(s.mutex);
    s.transport = transport ? std::move(transport) : std::make_shared<CurlHttpTransport>();
}

}  // namespace engine
