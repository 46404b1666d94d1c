/*
 * Runs a UDP responder on its own thread: Serve takes in requests, counts them under the mutex,
 * and either queues them or passes them to Answer. Release empties that queue from the calling
 * thread, so Answer can run on two threads; the settings it reads are atomics for that reason. The
 * destructor raises the stop flag and joins before closing the socket, so the thread never polls a
 * closed descriptor.
 */
#include "support/FakeNtpServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "engine/core/Clock.h"

namespace testing_support {
namespace {

void PutU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

}  // namespace

FakeNtpServer::FakeNtpServer() {
    mFd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    // The port was bound as 0, so the system picked one; it has to be read back here.
    getsockname(mFd, reinterpret_cast<sockaddr*>(&addr), &len);
    mPort = ntohs(addr.sin_port);
    mThread = std::thread([this] { Serve(); });
}

FakeNtpServer::~FakeNtpServer() {
    mStop = true;
    mThread.join();
    close(mFd);
}

std::string FakeNtpServer::Address() const {
    return "127.0.0.1:" + std::to_string(mPort);
}

bool FakeNtpServer::WaitForRequests(int count) {
    std::unique_lock lock(mMutex);
    // The count runs from construction, not from this call, so a second wait must ask for the
    // running total.
    return mArrived.wait_for(lock, std::chrono::seconds(10), [&] { return mRequests >= count; });
}

void FakeNtpServer::Hold() {
    std::lock_guard lock(mMutex);
    mHeld = true;
}

void FakeNtpServer::Release() {
    std::vector<Request> kept;
    {
        std::lock_guard lock(mMutex);
        mHeld = false;
        kept.swap(mKept);
    }
    // The answers go out after the lock is dropped, so sending does not block Serve.
    for (const Request& r : kept) Answer(r);
}

void FakeNtpServer::Serve() {
    while (!mStop) {
        pollfd p{mFd, POLLIN, 0};
        // The 20 ms timeout bounds how long the loop takes to notice mStop.
        if (poll(&p, 1, 20) <= 0) continue;
        Request request{};
        socklen_t len = sizeof request.from;
        if (recvfrom(mFd, request.packet.data(), request.packet.size(), 0,
                     reinterpret_cast<sockaddr*>(&request.from), &len) != 48)
            continue;
        bool held = false;
        {
            std::lock_guard lock(mMutex);
            ++mRequests;
            // The held flag is read and the request queued under one lock, so Release either finds
            // the request in mKept or Serve sees the flag cleared and answers it.
            held = mHeld;
            if (held) mKept.push_back(request);
        }
        mArrived.notify_all();
        if (!held) Answer(request);
    }
}

void FakeNtpServer::Answer(const Request& request) {
    if (silent) return;
    uint8_t reply[48] = {};
    // With the defaults, version 4 and mode 4 give (4 << 3) | 4 = 36.
    reply[0] = uint8_t((version << 3) | mode);
    reply[1] = uint8_t(stratum);
    if (echoOrigin) std::memcpy(reply + 24, request.packet.data() + 40, 8);
    if (!zeroTransmit) {
        // NTP counts seconds from 1900 and the Unix clock from 1970, 2208988800 seconds later.
        const int64_t ms = engine::Clock::Current().NowMs() + offsetMs + 2208988800LL * 1000;
        PutU32(reply + 40, uint32_t(ms / 1000));
        // The fraction is in units of 1/2^32 second: 500 ms becomes (500 << 32) / 1000 = 2^31.
        PutU32(reply + 44, uint32_t(((ms % 1000) << 32) / 1000));
    }
    sendto(mFd, reply, sizeof reply, 0, reinterpret_cast<const sockaddr*>(&request.from),
           sizeof request.from);
}

}  // namespace testing_support
