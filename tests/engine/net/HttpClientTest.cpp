/*
 * Checks the HTTP client against a local server that speaks raw sockets, and against a replaced
 * transport. A request goes through HttpClient::Send to a shared worker group, and its task
 * completes only when a later frame delivers the response. Tests therefore join the workers and
 * then step frames before reading the result. The last test stops the workers instead, while a
 * transfer is still waiting.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/WorkerGroup.h"
#include "support/EngineTest.h"
#include "support/LocalTcpServer.h"

namespace {

using testing_support::LocalTcpServer;

class HttpClientTest : public testing_support::EngineTest {
  protected:
    // Steps frames until the task completes (the transfer runs on a worker thread).
    void StepUntil(const engine::Task<engine::HttpResponse>& task) {
        // JoinAll comes first so that a finished transfer is ready for the frame that follows. The
        // limit of 500 rounds keeps a stuck task from hanging the run, but reaching it reports
        // nothing, so a test that needs completion asserts it afterwards.
        for (int i = 0; i < 500 && !task.IsCompleted(); ++i) {
            engine::WorkerGroup::Shared().JoinAll();
            Step();
        }
    }
};

// Builds a handler for one connection. The lambda copies the pointer, not the string behind it, so
// that string must outlive the server. It is filled before the response is written, so a client
// that has its answer finds the whole request there.
std::function<void(int)> Answer(std::string status, std::string body, std::string* request) {
    return [=](int fd) {
        std::string head = LocalTcpServer::ReadUntil(fd, "\r\n\r\n");
        const size_t at = head.find("Content-Length: ");
        // 16 is the length of "Content-Length: ", and stoul stops at the line end. A body of
        // {"a":1} gives 7, and a request without the header is read as having no body.
        const size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
        const std::string content = LocalTcpServer::ReadBytes(fd, length);
        if (request) *request = head + content;
        LocalTcpServer::Write(fd, "HTTP/1.1 " + status + "\r\nContent-Length: " +
                                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    };
}

TEST_F(HttpClientTest, PostsTheBodyAndDeliversTheAnswerOnTheMainThread) {
    std::string seen;
    LocalTcpServer server(Answer("200 OK", "{\"code\":0}", &seen));
    engine::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/services/loadConfig";
    request.headers = {"Content-Type: application/json;charset=utf-8"};
    request.body = "{\"a\":1}";
    engine::Task<engine::HttpResponse> task = engine::HttpClient::Send(request);
    engine::WorkerGroup::Shared().JoinAll();
    EXPECT_FALSE(task.IsCompleted());  // only a frame delivers it
    StepUntil(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result().ok) << task.Result().error;
    EXPECT_EQ(task.Result().body, "{\"code\":0}");
    EXPECT_NE(seen.find("POST /services/loadConfig"), std::string::npos);
    EXPECT_NE(seen.find("Content-Type: application/json;charset=utf-8"), std::string::npos);
    EXPECT_NE(seen.find("{\"a\":1}"), std::string::npos);
}

TEST_F(HttpClientTest, HttpErrorsAndRefusedSchemesFail) {
    LocalTcpServer server(Answer("500 Internal Server Error", "oops", nullptr));
    engine::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/x";
    engine::Task<engine::HttpResponse> failed = engine::HttpClient::Send(request);
    StepUntil(failed);
    EXPECT_FALSE(failed.Result().ok);
    EXPECT_EQ(failed.Result().status, 500);
    // An error status still hands over the server's body, not just the failure flag.
    EXPECT_EQ(failed.Result().body, "oops");

    request.url = "file:///etc/passwd";
    engine::Task<engine::HttpResponse> refused = engine::HttpClient::Send(request);
    StepUntil(refused);
    EXPECT_FALSE(refused.Result().ok);
    EXPECT_FALSE(refused.Result().error.empty());
}

class CannedTransport : public engine::HttpTransport {
  public:
    engine::HttpResponse Perform(const engine::HttpRequest& request) override {
        engine::HttpResponse r;
        r.ok = true;
        r.status = 200;
        // Echoing the URL proves that the request itself reached the replacement.
        r.body = request.url;
        return r;
    }
};

TEST_F(HttpClientTest, TheTransportCanBeReplaced) {
    engine::HttpClient::SetTransport(std::make_shared<CannedTransport>());
    engine::HttpRequest request;
    // The .invalid domain is reserved and never resolves, so only the replacement can produce an
    // answer.
    request.url = "https://service.invalid/a";
    engine::Task<engine::HttpResponse> task = engine::HttpClient::Send(request);
    StepUntil(task);
    EXPECT_EQ(task.Result().body, "https://service.invalid/a");
}

// Quitting aborts a transfer whose server never answers instead of waiting out its time-out
// (libcurl asks about once a second). The bound is generous; the figure is printed.
TEST_F(HttpClientTest, StoppingTheWorkersAbortsATransferToASilentServer) {
    // Atomic because the handler sets it while the test thread polls it.
    std::atomic<bool> asked{false};
    LocalTcpServer server([&](int fd) {
        LocalTcpServer::ReadUntil(fd, "\r\n\r\n");
        asked = true;
        // The client never sends this text, so the handler keeps the connection open without
        // answering.
        LocalTcpServer::ReadUntil(fd, "the client hangs up first");
    });
    engine::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/services/loadConfig";
    // Far above the 5 second bound below, so a pass cannot come from the time-out expiring.
    request.timeoutSeconds = 30;
    engine::Task<engine::HttpResponse> task = engine::HttpClient::Send(request);
    // Waits until the request has arrived, so that StopAll meets a transfer that is really under
    // way.
    for (int i = 0; i < 10000 && !asked; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(asked);
    const auto start = std::chrono::steady_clock::now();
    engine::WorkerGroup::Shared().StopAll();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("stopping a waiting HTTP transfer took %.3f s\n", seconds);
    EXPECT_LT(seconds, 5.0);
}

}  // namespace
