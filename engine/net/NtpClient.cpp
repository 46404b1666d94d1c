#include "engine/net/NtpClient.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <random>

namespace engine {
namespace {

constexpr int64_t kSeconds1900To1970 = 2208988800LL;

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
        hp.host = server.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        if (close != std::string::npos && close + 1 < server.size() && server[close + 1] == ':')
            hp.port = server.substr(close + 2);
        return hp;
    }
    const size_t colon = server.find(':');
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
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 7;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    if (mode != 4) return Fail(why, "not a server reply");
    if (version < 3 || version > 4) return Fail(why, "unexpected version");
    if (leap == 3) return Fail(why, "server not synchronised");
    if (stratum < 1 || stratum > 15) return Fail(why, "bad stratum");
    return true;
}

bool IsValidReply(const uint8_t* reply, size_t size, const NtpClient::Packet& request, std::string* why) {
    if (size < 48) return Fail(why, "short reply");
    if (!CheckHeader(reply, why)) return false;
    if (std::memcmp(reply + 24, request.data() + 40, 8) != 0)
        return Fail(why, "origin time does not match the request");
    if (ReadU32(reply + 40) == 0 && ReadU32(reply + 44) == 0) return Fail(why, "zero transmit time");
    return true;
}

class Socket {
  public:
    explicit Socket(int fd) : mFd(fd) {}
    ~Socket() {
        if (mFd >= 0) close(mFd);
    }
    int fd() const { return mFd; }

  private:
    int mFd;
};

}  // namespace

int64_t NtpClient::NtpToUnixMs(uint32_t seconds, uint32_t fraction) {
    const int64_t ms1900 = int64_t(seconds) * 1000 + int64_t((uint64_t(fraction) * 1000) >> 32);
    return ms1900 - kSeconds1900To1970 * 1000;
}

NtpClient::Packet NtpClient::MakeRequest(uint64_t nonce) {
    Packet p{};
    p[0] = 0x1B;  // leap 0, version 3, mode 3 (client)
    for (int i = 0; i < 8; ++i) p[40 + i] = uint8_t(nonce >> (56 - 8 * i));
    return p;
}

std::optional<int64_t> NtpClient::ReadReply(const uint8_t* reply, size_t size, const Packet& request,
                                            std::string* why) {
    if (!IsValidReply(reply, size, request, why)) return std::nullopt;
    return NtpToUnixMs(ReadU32(reply + 40), ReadU32(reply + 44));
}

NtpClient::Result NtpClient::Query(const std::string& server, int receiveTimeoutMs) {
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
    std::memcpy(&address, first.ai_addr, first.ai_addrlen);
    freeaddrinfo(found);

    Socket socket(::socket(first.ai_family, SOCK_DGRAM, IPPROTO_UDP));
    if (socket.fd() < 0) {
        result.error = "socket error";
        return result;
    }
    timeval tv{receiveTimeoutMs / 1000, (receiveTimeoutMs % 1000) * 1000};
    setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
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
    uint8_t reply[64];
    const ssize_t n = recv(socket.fd(), reply, sizeof reply, 0);
    if (n < 0) {
        result.error = "no reply from " + server;
        return result;
    }
    std::string why;
    const auto time = ReadReply(reply, size_t(n), request, &why);
    if (!time) {
        result.error = why + " (" + server + ")";
        return result;
    }
    result.ok = true;
    result.unixMs = *time;
    return result;
}

}  // namespace engine
