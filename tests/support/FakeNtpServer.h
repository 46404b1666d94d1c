#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// An NTP server on 127.0.0.1 (an ephemeral port) answering each request from the engine clock
// plus an offset. Fields change how it answers; it stops when destroyed.
class FakeNtpServer {
  public:
    FakeNtpServer();
    ~FakeNtpServer();

    // "127.0.0.1:<port>", as a server list entry.
    std::string Address() const;
    int Requests() const { return mRequests; }

    std::atomic<int64_t> offsetMs{0};
    std::atomic<bool> silent{false};     // never answer
    std::atomic<bool> echoOrigin{true};  // copy the request's stamp into the origin field
    std::atomic<int> mode{4};
    std::atomic<int> version{4};
    std::atomic<int> stratum{2};
    std::atomic<bool> zeroTransmit{false};

  private:
    void Serve();
    int mFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<int> mRequests{0};
    std::thread mThread;
};

}  // namespace testing_support
