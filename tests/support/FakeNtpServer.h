#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>

namespace testing_support {

// An NTP server on 127.0.0.1 (an ephemeral port) answering each request from the engine clock
// plus an offset. Fields change how it answers; it stops when destroyed. A held server keeps its
// answers until the test releases them, so a test decides when a worker hears back.
class FakeNtpServer {
  public:
    FakeNtpServer();
    ~FakeNtpServer();

    // "127.0.0.1:<port>", as a server list entry.
    std::string Address() const;
    int Requests() const { return mRequests; }
    // Waits (up to a generous 10 s) until count requests have come in; false if they did not.
    bool WaitForRequests(int count);

    // From now on requests are kept unanswered until Release.
    void Hold();
    // Answers every kept request, as the fields say now, and answers at once from then on.
    void Release();

    std::atomic<int64_t> offsetMs{0};
    std::atomic<bool> silent{false};     // never answer
    std::atomic<bool> echoOrigin{true};  // copy the request's stamp into the origin field
    std::atomic<int> mode{4};
    std::atomic<int> version{4};
    std::atomic<int> stratum{2};
    std::atomic<bool> zeroTransmit{false};

  private:
    struct Request {
        std::array<uint8_t, 48> packet;
        sockaddr_in from;
    };
    void Serve();
    void Answer(const Request& request);
    int mFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::mutex mMutex;  // guards the fields below and the request count's waiters
    std::condition_variable mArrived;
    bool mHeld = false;
    std::vector<Request> mKept;
    std::atomic<int> mRequests{0};
    std::thread mThread;
};

}  // namespace testing_support
