#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A small SNTP client (client mode, version 3) over UDP. Each answer is checked before it is
// believed: server mode, version 3 or 4, our own request stamp echoed as the origin time, stratum 1
// to 15, a synchronised leap indicator and a transmit time no earlier than the day before this
// program was built (a clock cannot be older than the program reading it). A stratum-0 answer with
// our stamp is a kiss-of-death: the server asks to be left alone. An answer that fails a check is
// refused, which is not the same as no answer.
class NtpClient {
  public:
    using Packet = std::array<uint8_t, 48>;
    struct Result {
        bool ok = false;
        int64_t unixMs = 0;  // the server's transmit time, ms since 1970-01-01 UTC
        std::string error;
        bool refused = false;  // an answer came and failed a check (a kiss-of-death among them)
    };

    // Blocking: resolves the server ("host", "host:port" or "[v6]:port"; port 123 when not given),
    // takes the first address, sends one request and waits up to receiveTimeoutMs for the reply. The
    // wait is cut into short slices; once *stop is set the query gives up within one slice.
    static Result Query(const std::string& server, int receiveTimeoutMs,
                        const std::atomic<bool>* stop = nullptr);

    // The request: all zero but the mode byte, with a nonce in the transmit field.
    static Packet MakeRequest(uint64_t nonce);
    // The transmit time of a valid reply to the request; none when the reply fails a check.
    static std::optional<int64_t> ReadReply(const uint8_t* reply, size_t size, const Packet& request,
                                            std::string* why = nullptr);
    // Seconds and fraction since 1900 (big-endian fields) to ms since 1970.
    static int64_t NtpToUnixMs(uint32_t seconds, uint32_t fraction);
    // The earliest time an answer may give: the start of the day before the build date (the build
    // machine's date may run up to a day ahead of UTC), ms since 1970.
    static int64_t EarliestTrustedUnixMs();
    static constexpr const char* kKissOfDeath = "kiss of death";
};

}  // namespace engine
