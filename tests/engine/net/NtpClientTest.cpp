/*
 * Checks the NTP client at three levels: time conversion, the checks on a single reply packet, and
 * whole queries to a fake server over the network. Packet tests start from a valid reply and spoil
 * one detail at a time, expecting a specific error text. Query tests set the fake server's fields
 * before asking, and separate a refused answer from a missing one. The engine clock is set past
 * the earliest trusted time, so that an unaltered answer passes.
 */
#include "engine/net/NtpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>

#include "support/EngineTest.h"
#include "support/FakeNtpServer.h"

namespace {

using engine::NtpClient;
using testing_support::FakeNtpServer;

constexpr int64_t kDayMs = 86400000;

// The engine clock a week after the build, so the fake server's answers are believable.
class NtpClientTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mClock->SetNowMs(NtpClient::EarliestTrustedUnixMs() + 8 * kDayMs);
    }
};

// NTP counts seconds from 1900 and Unix from 1970, 2208988800 seconds later. The seconds go into
// bytes 40 to 43, highest byte first. Milliseconds are dropped by the division and the fraction is
// fixed at one half, so 1000 goes in as 2208988801.5 and reads back as 1500.
void PutTransmitTime(NtpClient::Packet& r, int64_t unixMs) {
    const uint32_t seconds = uint32_t(unixMs / 1000 + 2208988800LL);
    for (int i = 0; i < 4; ++i) r[40 + i] = uint8_t(seconds >> (24 - 8 * i));
    r[44] = 0x80;  // half a second
}

NtpClient::Packet ValidReply(const NtpClient::Packet& request) {
    NtpClient::Packet r{};
    r[0] = 0x24;  // leap 0, version 4, mode 4
    r[1] = 2;
    // The client's transmit time, bytes 40 to 47, returns as the origin time in bytes 24 to 31,
    // which ties the reply to its request.
    std::memcpy(r.data() + 24, request.data() + 40, 8);
    PutTransmitTime(r, NtpClient::EarliestTrustedUnixMs() + 400 * kDayMs);
    return r;
}

TEST_F(NtpClientTest, ConvertsTheTransmitTimeToUnixMilliseconds) {
    EXPECT_EQ(NtpClient::NtpToUnixMs(2208988800u, 0), 0);
    EXPECT_EQ(NtpClient::NtpToUnixMs(2208988801u, 0x80000000u), 1500);
    // NTP second zero is the start of 1900, so the result is negative and must not wrap.
    EXPECT_EQ(NtpClient::NtpToUnixMs(0, 0), -2208988800000LL);
}

TEST_F(NtpClientTest, RequestIsClientModeVersionThreeWithANonce) {
    const NtpClient::Packet request = NtpClient::MakeRequest(0x0102030405060708ull);
    // 0x1B is 00 011 011 in binary: leap 0, version 3, mode 3 for a client.
    EXPECT_EQ(request[0], 0x1B);
    // The nonce fills the transmit field with its highest byte first, so 01 lands in byte 40 and
    // 08 in byte 47.
    EXPECT_EQ(request[40], 1);
    EXPECT_EQ(request[47], 8);
}

TEST_F(NtpClientTest, RepliesFailingAnyCheckAreRefused) {
    const NtpClient::Packet request = NtpClient::MakeRequest(42);
    // The untouched reply must pass first, otherwise the refusals below would prove nothing about
    // the spoiled detail.
    EXPECT_TRUE(NtpClient::ReadReply(ValidReply(request).data(), 48, request).has_value());
    struct Case {
        const char* why;
        std::function<void(NtpClient::Packet&)> spoil;
        // The length handed to ReadReply; the packet behind it keeps its full 48 bytes even in the
        // short case.
        size_t size = 48;
    };
    // Two rows spoil two details to pin the order of the checks: a wrong origin is reported before
    // stratum 0, and stratum 0 before the leap alarm. Clearing only four transmit bytes leaves the
    // half second set, so the field is not zero and reads as 1900. The last row lands 500 ms
    // before the limit: 1000 less, plus the fixed half second.
    const std::vector<Case> cases = {
        {"short reply", [](NtpClient::Packet&) {}, 47},
        {"not a server reply", [](NtpClient::Packet& r) { r[0] = 0x23; }},
        {"unexpected version", [](NtpClient::Packet& r) { r[0] = 0x14; }},
        {"server not synchronised", [](NtpClient::Packet& r) { r[0] = 0xE4; }},
        {"kiss of death", [](NtpClient::Packet& r) { r[1] = 0; }},
        {"kiss of death", [](NtpClient::Packet& r) { r[0] = 0xE4, r[1] = 0; }},  // leap alarm as sent
        {"bad stratum", [](NtpClient::Packet& r) { r[1] = 16; }},
        {"origin time does not match the request", [](NtpClient::Packet& r) { r[30] ^= 1; }},
        {"origin time does not match the request", [](NtpClient::Packet& r) { r[1] = 0, r[30] ^= 1; }},
        {"zero transmit time", [](NtpClient::Packet& r) { std::memset(r.data() + 40, 0, 8); }},
        {"time before the program was built", [](NtpClient::Packet& r) { std::memset(r.data() + 40, 0, 4); }},
        {"time before the program was built",
         [](NtpClient::Packet& r) { PutTransmitTime(r, NtpClient::EarliestTrustedUnixMs() - 1000); }},
    };
    for (const Case& c : cases) {
        NtpClient::Packet reply = ValidReply(request);
        c.spoil(reply);
        std::string why;
        EXPECT_FALSE(NtpClient::ReadReply(reply.data(), c.size, request, &why).has_value()) << c.why;
        EXPECT_EQ(why, c.why);
    }
}

TEST_F(NtpClientTest, QueriesALocalServer) {
    FakeNtpServer server;
    server.offsetMs = 31000;
    const NtpClient::Result result = NtpClient::Query(server.Address(), 2000);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NEAR(double(result.unixMs), double(mClock->NowMs() + 31000), 1.0);
}

TEST_F(NtpClientTest, ASpoofedOrSilentServerFails) {
    FakeNtpServer server;
    server.echoOrigin = false;
    EXPECT_FALSE(NtpClient::Query(server.Address(), 2000).ok);
    server.silent = true;
    // A silent server uses up the whole time-out, so it is kept short here.
    const NtpClient::Result result = NtpClient::Query(server.Address(), 100);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no reply"), std::string::npos);
}

// An answer that fails a check is refused, a kiss-of-death as much as a 1900-era time; a server that
// does not answer has refused nothing.
TEST_F(NtpClientTest, AnAnswerThatFailsACheckIsRefusedButNoAnswerIsNot) {
    struct Case {
        const char* what;
        std::function<void(FakeNtpServer&)> answer;
        bool refused;
    };
    // Subtracting the whole engine clock puts the server's time at Unix zero, well before the
    // earliest trusted time.
    const std::vector<Case> cases = {
        {"kiss of death", [](FakeNtpServer& s) { s.stratum = 0; }, true},
        {"bad stratum", [](FakeNtpServer& s) { s.stratum = 16; }, true},
        {"time before the program was built", [&](FakeNtpServer& s) { s.offsetMs = -mClock->NowMs(); }, true},
        {"not a server reply", [](FakeNtpServer& s) { s.mode = 3; }, true},
        {"origin time does not match the request", [](FakeNtpServer& s) { s.echoOrigin = false; }, true},
        {"no reply", [](FakeNtpServer& s) { s.silent = true; }, false},
        {"a proper answer", [](FakeNtpServer&) {}, false},
    };
    for (const Case& c : cases) {
        FakeNtpServer server;
        c.answer(server);
        const NtpClient::Result result = NtpClient::Query(server.Address(), 300);
        EXPECT_EQ(result.refused, c.refused) << c.what;
        if (!result.ok) {
            // Searching backwards from position 0 can match only there, so this requires the error
            // to begin with the expected text.
            EXPECT_EQ(result.error.rfind(c.what, 0), 0u) << result.error;
        }
    }
}

TEST_F(NtpClientTest, TheBuildDayLiesInThePastAndAfterTheCompilerWasWritten) {
    // Real system time, not the engine clock that SetUp moved.
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    EXPECT_LE(NtpClient::EarliestTrustedUnixMs(), now);
    EXPECT_GT(NtpClient::EarliestTrustedUnixMs(), 1672531200000LL);  // 2023-01-01
    // Divisible by a day, so the limit falls on midnight UTC.
    EXPECT_EQ(NtpClient::EarliestTrustedUnixMs() % kDayMs, 0);
}

}  // namespace
