/*
 * Asks an NTP server for the time with a single UDP exchange. Query splits and resolves the name,
 * sends a request that carries a random nonce, waits for one datagram and passes it to ReadReply,
 * which validates it and converts its transmit time to Unix milliseconds. The checks run in a
 * fixed order, from size to header to nonce to server state, and the first failure supplies the
 * error text. Failures before a datagram arrives leave refused false; a rejected datagram sets it.
 */
#include "engine/net/NtpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string_view>

namespace engine {
namespace {

constexpr int64_t kSeconds1900To1970 = 2208988800LL;
constexpr int kReceiveSliceMs = 100;  // how long a stop request may wait

// The compiler's "Mmm dd yyyy" as days since 1970-01-01.
constexpr int64_t BuildDay() {
    // For "Mar  5 2024", "Mar" is found at 6, so the month is 6 / 3 + 1 = 3; the day is padded
    // with a space, which counts as 0; the year is read from index 7.
    constexpr std::string_view date = __DATE__;
    constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const unsigned month = unsigned(months.find(date.substr(0, 3)) / 3 + 1);
    const unsigned day = unsigned((date[4] == ' ' ? 0 : date[4] - '0') * 10 + (date[5] - '0'));
    int year = 0;
    for (char c : date.substr(7)) year = year * 10 + (c - '0');
    const std::chrono::sys_days days{std::chrono::year{year} / std::chrono::month{month} /
                                     std::chrono::day{day}};
    return days.time_since_epoch().count();
}

// Assembles network byte order by hand, so the result does not depend on the host's endianness or
// on alignment.
uint32_t ReadU32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

struct HostPort {
    std::string host;
    std::string port = "123";
};

HostPort SplitServer(const std::string& server) {
    HostPort hp;
    if (!server.empty() && server[0] == '[') {
        const size_t close = server.find(']');
        // "[::1]:5123" gives "::1" and "5123"; without a closing bracket the rest is the host.
        hp.host = server.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        if (close != std::string::npos && close + 1 < server.size() && server[close + 1] == ':')
            hp.port = server.substr(close + 2);
        return hp;
    }
    const size_t colon = server.find(':');
    // Exactly one colon separates host and port. Two or more mean a bare IPv6 address such as
    // "::1", which is taken whole and keeps port 123.
    if (colon != std::string::npos && server.find(':', colon + 1) == std::string::npos) {
        hp.host = server.substr(0, colon);
        hp.port = server.substr(colon + 1);
        return hp;
    }
    hp.host = server;
    return hp;
}

bool Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

bool CheckHeader(const uint8_t* reply, std::string* why) {
    // The first byte packs leap (2 bits), version (3) and mode (3): 0x1C is leap 0, version 3,
    // mode 4.
    const int version = (reply[0] >> 3) & 7;
    const int mode = reply[0] & 7;
    if (mode != 4) return Fail(why, "not a server reply");
    if (version < 3 || version > 4) return Fail(why, "unexpected version");
    return true;
}

// Checked only once the reply is known to answer our request, so a stranger cannot send us away.
bool CheckServerState(const uint8_t* reply, std::string* why) {
    const int leap = reply[0] >> 6;
    const int stratum = reply[1];
    if (stratum == 0) return Fail(why, NtpClient::kKissOfDeath);
    if (leap == 3) return Fail(why, "server not synchronised");
    if (stratum > 15) return Fail(why, "bad stratum");
    return true;
}

bool IsValidReply(const uint8_t* reply, size_t size, const NtpClient::Packet& request, std::string* why) {
    // Must come first: the checks below read up to byte 47.
    if (size < 48) return Fail(why, "short reply");
    if (!CheckHeader(reply, why)) return false;
    // A server copies the request's transmit field (byte 40) into the origin field (byte 24), so
    // matching bytes tie the reply to this nonce.
    if (std::memcmp(reply + 24, request.data() + 40, 8) != 0)
        return Fail(why, "origin time does not match the request");
    if (!CheckServerState(reply, why)) return false;
    if (ReadU32(reply + 40) == 0 && ReadU32(reply + 44) == 0) return Fail(why, "zero transmit time");
    return true;
}

// Waits for one datagram in short slices. False on time-out or stop (the reason in error).
bool WaitReadable(int fd, int timeoutMs, const std::atomic<bool>* stop, std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (stop && *stop) {
            error = "stopped";
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) {
            error = "no reply";
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        // A zero return only ends the slice, so the loop looks at stop and the deadline again;
        // poll errors do the same. A socket error makes the descriptor ready, and recv then
        // reports it.
        if (poll(&p, 1, int(std::min<int64_t>(left, kReceiveSliceMs))) > 0) return true;
    }
}

class Socket {
  public:
    explicit Socket(int fd) : mFd(fd) {}
    // Closing here covers every early return in Query after the socket is made.
    ~Socket() {
        if (mFd >= 0) close(mFd);
    }
    int fd() const { return mFd; }

  private:
    int mFd;
};

}  // namespace

int64_t NtpClient::NtpToUnixMs(uint32_t seconds, uint32_t fraction) {
    // The fraction counts 1/2^32 seconds, so 0x80000000 becomes 500 ms. Both products need 64
    // bits: 2208988801 seconds with that fraction gives 1500.
    const int64_t ms1900 = int64_t(seconds) * 1000 + int64_t((uint64_t(fraction) * 1000) >> 32);
    return ms1900 - kSeconds1900To1970 * 1000;
}

NtpClient::Packet NtpClient::MakeRequest(uint64_t nonce) {
    Packet p{};
    p[0] = 0x1B;  // leap 0, version 3, mode 3 (client)
    for (int i = 0; i < 8; ++i) p[40 + i] = uint8_t(nonce >> (56 - 8 * i));
    return p;
}

int64_t NtpClient::EarliestTrustedUnixMs() {
    return (BuildDay() - 1) * 86400000LL;
}

std::optional<int64_t> NtpClient::ReadReply(const uint8_t* reply, size_t size, const Packet& request,
                                            std::string* why) {
    if (!IsValidReply(reply, size, request, why)) return std::nullopt;
    const int64_t time = NtpToUnixMs(ReadU32(reply + 40), ReadU32(reply + 44));
    if (time < EarliestTrustedUnixMs()) {
        Fail(why, "time before the program was built");
        return std::nullopt;
    }
    return time;
}

NtpClient::Result NtpClient::Query(const std::string& server, int receiveTimeoutMs,
                                   const std::atomic<bool>* stop) {
    Result result;
    const HostPort hp = SplitServer(server);
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    if (getaddrinfo(hp.host.c_str(), hp.port.c_str(), &hints, &found) != 0 || !found) {
        result.error = "cannot resolve " + server;
        return result;
    }
    const addrinfo first = *found;
    sockaddr_storage address{};
    // ai_addr points into the list that freeaddrinfo releases, so the address is copied first;
    // afterwards only the plain values in first may be used.
    std::memcpy(&address, first.ai_addr, first.ai_addrlen);
    freeaddrinfo(found);

    Socket socket(::socket(first.ai_family, SOCK_DGRAM, IPPROTO_UDP));
    if (socket.fd() < 0) {
        result.error = "socket error";
        return result;
    }
    // A connected socket only takes datagrams from the server's address.
    if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), first.ai_addrlen) != 0) {
        result.error = "connect error";
        return result;
    }
    std::random_device entropy;
    const Packet request = MakeRequest((uint64_t(entropy()) << 32) | entropy());
    if (send(socket.fd(), request.data(), request.size(), 0) != ssize_t(request.size())) {
        result.error = "send error";
        return result;
    }
    std::string why;
    uint8_t reply[64];
    const ssize_t n = WaitReadable(socket.fd(), receiveTimeoutMs, stop, why)
                          ? recv(socket.fd(), reply, sizeof reply, 0)
                          : -1;
    if (n < 0) {
        // An empty why means the wait succeeded and recv itself failed.
        result.error = (why.empty() ? "receive error" : why) + " from " + server;
        return result;
    }
    const auto time = ReadReply(reply, size_t(n), request, &why);
    if (!time) {
        result.error = why + " (" + server + ")";
        result.refused = true;
        return result;
    }
    result.ok = true;
    result.unixMs = *time;
    return result;
}

}  // namespace engine
