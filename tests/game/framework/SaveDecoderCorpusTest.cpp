/*
 * Feeds the save decoder valid, truncated, bit-flipped, wrongly typed and random input. The first
 * group must decode and the next three must be refused, while the random group only has to return.
 * Decodes tries the same bytes as Base64 text and as a raw package, and DecodesText takes text as
 * it stands. The random sequences start from fixed seeds, so a failing case comes back on the next
 * run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "framework/SerializableDictionary.h"
#include "framework/SerializeHelper.h"
#include "support/EngineTest.h"

namespace {

struct CorpusRecord {
    // Stored in the envelope and compared on reading, with case: the tests expect "corpusrecord"
    // to be refused.
    static constexpr std::string_view kSaveTypeTag = "CorpusRecord";
    int64_t gold = 0;
    std::string name;
    std::vector<double> weights;
    Serialization::SerializableDictionary<std::string, std::string> flags;
};
// With defaults, a key absent from the JSON keeps its initial value, so content such as {"gold":
// 1} is complete enough to decode.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CorpusRecord, gold, name, weights, flags)

using Bytes = std::vector<uint8_t>;

std::vector<Bytes> ValidEncodings() {
    std::vector<Bytes> out;
    // The sizes vary the shape: 0 leaves weights and flags empty, 17 gives 17 flags, and 300 gives
    // 300 weights but no flags, as 300 % 20 is 0. For 300, gold is 37037036700, which needs more
    // than 32 bits.
    for (int n : {0, 1, 17, 300}) {
        CorpusRecord r;
        r.gold = int64_t{n} * 123456789;
        r.name.assign(static_cast<size_t>(n), 'x');
        r.name += "螳螂";
        for (int i = 0; i < n; ++i) r.weights.push_back(i * 0.5);
        for (int i = 0; i < n % 20; ++i) r.flags.Set(std::to_string(i * 7), std::to_string(i));
        out.push_back(*SerializeHelper::PackageSerilizeToBytes(r));
    }
    return out;
}

class SaveDecoderCorpusTest : public testing_support::EngineTest {
  protected:
    // Every input goes through the whole chain a stored value takes: Base64, envelope, CBOR, record.
    static bool Decodes(const Bytes& bytes) {
        // The raw form is tried only when the text form was refused, so a false result means that
        // both refused.
        return SerializeHelper::BinaryDeSerilalizeByString<CorpusRecord>(engine::Base64::Encode(bytes))
                   .has_value() ||
               SerializeHelper::PackageDeSerilizeByBytes<CorpusRecord>(bytes).has_value();
    }
    static bool DecodesText(const std::string& text) {
        return SerializeHelper::BinaryDeSerilalizeByString<CorpusRecord>(text).has_value();
    }
};

TEST_F(SaveDecoderCorpusTest, TheValidInputsDecode) {
    for (const auto& bytes : ValidEncodings()) EXPECT_TRUE(Decodes(bytes));
}

TEST_F(SaveDecoderCorpusTest, EveryTruncationIsUndecodable) {
    int cases = 0;
    for (const auto& bytes : ValidEncodings()) {
        // Starts at length 0, so empty input is covered, and stops one byte short of the full
        // encoding.
        for (size_t n = 0; n < bytes.size(); ++n, ++cases)
            ASSERT_FALSE(Decodes(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n)))) << n;
        const std::string text = engine::Base64::Encode(bytes);
        for (size_t n = 0; n < text.size(); ++n, ++cases) ASSERT_FALSE(DecodesText(text.substr(0, n))) << n;
    }
    // Guards against a corpus so small that the loops above would prove little.
    EXPECT_GT(cases, 3000);
}

TEST_F(SaveDecoderCorpusTest, BitFlipsAreUndecodable) {
    engine::Random::Instance().Seed(7);
    auto& random = engine::Random::Instance();
    for (const auto& bytes : ValidEncodings()) {
        for (int i = 0; i < 400; ++i) {
            Bytes damaged = bytes;
            // One to three distinct bits: CRC-32 detects every such change at these lengths.
            std::set<size_t> bits;
            const auto flips = static_cast<size_t>(random.Range(1, 4));
            // A set, because a bit drawn twice would be flipped back and could leave the input
            // valid.
            while (bits.size() < flips)
                bits.insert(static_cast<size_t>(random.Range(0, static_cast<int32_t>(damaged.size() * 8))));
            // Bit 13, for example, is bit 5 of byte 1, so the mask is 0x20.
            for (size_t bit : bits) damaged[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
            ASSERT_FALSE(Decodes(damaged)) << i;
            std::string text = engine::Base64::Encode(bytes);
            // Flipping the lowest bit of a character either leaves the Base64 alphabet ('A'
            // becomes '@') or gives another digit ('B' becomes 'C'), so both the text check and
            // the later checks get work.
            text[static_cast<size_t>(random.Range(0, static_cast<int32_t>(text.size())))] ^= 0x01;
            ASSERT_FALSE(DecodesText(text)) << text;
        }
    }
}

TEST_F(SaveDecoderCorpusTest, WrongTypesAreUndecodable) {
    using nlohmann::json;
    // These envelopes are well formed, so the refusal has to come from the tag or the content. The
    // first two differ in the tag alone; the others carry the right tag with a wrong top-level
    // type, a wrong field type, or flags entries that are not pairs of strings.
    const std::vector<Bytes> corpus = {
        engine::SaveEnvelope::Encode("OtherRecord", {{"gold", 1}}),
        engine::SaveEnvelope::Encode("corpusrecord", {{"gold", 1}}),
        engine::SaveEnvelope::Encode("CorpusRecord", json::array({1, 2})),
        engine::SaveEnvelope::Encode("CorpusRecord", "text"),
        engine::SaveEnvelope::Encode("CorpusRecord", {{"gold", "many"}}),
        engine::SaveEnvelope::Encode("CorpusRecord", {{"weights", {{"a", 1}}}}),
        engine::SaveEnvelope::Encode("CorpusRecord", {{"flags", {"a", "b"}}}),
        engine::SaveEnvelope::Encode("CorpusRecord", {{"flags", json::array({json::array({1, 2, 3})})}}),
        engine::SaveEnvelope::Encode("CorpusRecord", {{"flags", json::array({json::array({1, "b"})})}}),
    };
    for (size_t i = 0; i < corpus.size(); ++i) EXPECT_FALSE(Decodes(corpus[i])) << i;
}

// Random payloads inside a well-formed envelope reach the CBOR reader and the record: nothing may
// crash or hang, whatever they decode to.
TEST_F(SaveDecoderCorpusTest, RandomContentNeverCrashes) {
    engine::Random::Instance().Seed(11);
    auto& random = engine::Random::Instance();
    for (int i = 0; i < 3000; ++i) {
        Bytes payload(static_cast<size_t>(random.Range(0, 64)));
        for (auto& b : payload) b = static_cast<uint8_t>(random.Range(0, 256));
        Decodes(engine::SaveEnvelope::Wrap("CorpusRecord", payload));
        // The same bytes go in unencoded, so the Base64 step meets arbitrary characters, zero
        // bytes included.
        DecodesText(std::string(payload.begin(), payload.end()));
    }
}

}  // namespace
