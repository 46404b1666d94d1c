/*
 * Checks the binary envelope around saved JSON. Encode turns a value into CBOR and wraps it under
 * a type tag, and Decode returns the value only if the tag, length, checksum and payload all hold.
 * Wrap adds the envelope to raw bytes, which lets the tests reach the payload checks with an
 * otherwise valid frame.
 */
#include "engine/storage/SaveEnvelope.h"

#include <gtest/gtest.h>

namespace {

using engine::SaveEnvelope::Decode;
using engine::SaveEnvelope::Encode;
using nlohmann::json;

// Includes an integer beyond 32 bits, non-ASCII text, a fraction and a null, so a narrowing or
// lossy encoding would show.
json Sample() {
    return json{{"gold", 1234567890123LL}, {"name", "螳螂"}, {"list", {1, 2.5, "x", nullptr}}};
}

TEST(SaveEnvelopeTest, RoundTripsUnderItsTypeTag) {
    const auto bytes = Encode("UserModel", Sample());
    EXPECT_EQ(Decode(bytes, "UserModel"), Sample());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MFSV");
    // The 9 is the length of "UserModel". The other fixed parts add up to 16 bytes, so the
    // envelope costs 25 bytes here.
    EXPECT_EQ(bytes.size(), 4 + 2 + 2 + 9 + 4 + json::to_cbor(Sample()).size() + 4);
}

TEST(SaveEnvelopeTest, RefusesAnotherTypeTag) {
    const auto bytes = Encode("UserModel", Sample());
    // "UserMode" is a prefix of the real tag, so a comparison over the shorter length would
    // wrongly accept it.
    EXPECT_FALSE(Decode(bytes, "UserMode").has_value());
    EXPECT_FALSE(Decode(bytes, "SerializableDictionary").has_value());
}

TEST(SaveEnvelopeTest, RefusesEveryTruncationAndExtension) {
    const auto bytes = Encode("T", Sample());
    for (size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(Decode({bytes.begin(), bytes.begin() + static_cast<long>(n)}, "T").has_value()) << n;
    }
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(Decode(longer, "T").has_value());
}

TEST(SaveEnvelopeTest, RefusesEverySingleBitFlip) {
    const auto bytes = Encode("T", Sample());
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        auto flipped = bytes;
        // Bit 13, for example, is byte 1 with mask 1 << 5.
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        EXPECT_FALSE(Decode(flipped, "T").has_value()) << bit;
    }
}

TEST(SaveEnvelopeTest, RefusesMalformedPayloadsEvenWithAGoodChecksum) {
    std::vector<uint8_t> deep(200, 0x81);  // arrays of one element, 200 deep
    deep.push_back(0x01);
    const std::vector<std::vector<uint8_t>> payloads = {
        {},                                                      // nothing
        {0x82, 0x01},                                            // an array missing its second element
        {0x01, 0x02},                                            // two values where one belongs
        {0xC1, 0x01},                                            // a tagged value
        {0x7F, 0x61},                                            // an unfinished indefinite string
        {0x5B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // a string longer than the input
        deep,
    };
    for (const auto& p : payloads)
        EXPECT_FALSE(Decode(engine::SaveEnvelope::Wrap("T", p), "T").has_value()) << p.size();
}

TEST(SaveEnvelopeTest, AcceptsNestingUpToTheLimit) {
    // In CBOR 0x81 opens an array of one element, so this nests exactly kMaxDepth arrays around
    // the number 1.
    std::vector<uint8_t> nested(engine::SaveEnvelope::kMaxDepth, 0x81);
    nested.push_back(0x01);
    EXPECT_TRUE(Decode(engine::SaveEnvelope::Wrap("T", nested), "T").has_value());
}

}  // namespace
