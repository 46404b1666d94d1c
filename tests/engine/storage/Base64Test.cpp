/*
 * Checks Base64 in both directions: known vectors, round trips over many lengths, and text the
 * decoder must refuse. Decode returns an optional, empty on refusal, so valid empty input and a
 * failure stay distinct.
 */
#include "engine/storage/Base64.h"

#include <gtest/gtest.h>

namespace {

using engine::Base64::Decode;
using engine::Base64::Encode;

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64Test, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAndLength) {
    std::vector<uint8_t> bytes;
    for (int n = 0; n < 300; ++n) {
        // Compared before the append, so lengths 0 to 299 are covered. The factor 37 is odd, so
        // 256 steps visit each byte value once.
        EXPECT_EQ(Decode(Encode(bytes)), bytes);
        bytes.push_back(static_cast<uint8_t>(n * 37 + 11));
    }
    EXPECT_EQ(Encode({0xFB, 0xFF}), "+/8=");
}

// "Zh==" and "Zm9=" have the right shape but carry nonzero leftover bits.
TEST(Base64Test, RefusesMalformedText) {
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zm9v!", "Zm9v\n",
                            "Zh==", "Zm9=", "Zg==Zg==", "=Zg=", "Zm-_", "Z g="}) {
        EXPECT_FALSE(Decode(bad).has_value()) << bad;
    }
}

}  // namespace
