#include "engine/net/NtpClient.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/EngineTest.h"
#include "support/FakeNtpServer.h"

namespace {

using engine::NtpClient;
using testing_support::FakeNtpServer;

class NtpClientTest : public testing_support::EngineTest {};

NtpClient::Packet ValidReply(const NtpClient::Packet& request) {
    NtpClient::Packet r{};
    r[0] = 0x24;  // leap 0, version 4, mode 4
    r[1] = 2;
    std::memcpy(r.data() + 24, request.data() + 40, 8);
    r[40] = 0xE9;  // some seconds in 2024
    r[44] = 0x80;  // half a second
    return r;
}

TEST_F(NtpClientTest, ConvertsTheTransmitTimeToUnixMilliseconds) {
    EXPECT_EQ(NtpClient::NtpToUnixMs(2208988800u, 0), 0);
    EXPECT_EQ(NtpClient::NtpToUnixMs(2208988801u, 0x80000000u), 1500);
    EXPECT_EQ(NtpClient::NtpToUnixMs(0, 0), -2208988800000LL);
}

TEST_F(NtpClientTest, RequestIsClientModeVersionThreeWithANonce) {
    const NtpClient::Packet request = NtpClient::MakeRequest(0x0102030405060708ull);
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_EQ(request[40], 1);
    EXPECT_EQ(request[47], 8);
}

TEST_F(NtpClientTest, RepliesFailingAnyCheckAreRefused) {
    const NtpClient::Packet request = NtpClient::MakeRequest(42);
    EXPECT_TRUE(NtpClient::ReadReply(ValidReply(request).data(), 48, request).has_value());
    struct Case {
        const char* why;
        std::function<void(NtpClient::Packet&)> spoil;
        size_t size = 48;
    };
    const std::vector<Case> cases = {
        {"short reply", [](NtpClient::Packet&) {}, 47},
        {"not a server reply", [](NtpClient::Packet& r) { r[0] = 0x23; }},
        {"unexpected version", [](NtpClient::Packet& r) { r[0] = 0x14; }},
        {"server not synchronised", [](NtpClient::Packet& r) { r[0] = 0xE4; }},
        {"bad stratum", [](NtpClient::Packet& r) { r[1] = 0; }},
        {"bad stratum", [](NtpClient::Packet& r) { r[1] = 16; }},
        {"origin time does not match the request", [](NtpClient::Packet& r) { r[30] ^= 1; }},
        {"zero transmit time", [](NtpClient::Packet& r) { std::memset(r.data() + 40, 0, 8); }},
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
    const NtpClient::Result result = NtpClient::Query(server.Address(), 100);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no reply"), std::string::npos);
}

}  // namespace
