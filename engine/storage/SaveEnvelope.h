#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The stored form of a saved object: a small envelope around the object's CBOR.
//
//   "MFSV"            magic, 4 bytes
//   version           u16, little-endian (kFormatVersion)
//   tag length        u16, then the type tag's bytes
//   payload length    u32, then the CBOR payload
//   CRC-32            u32 of every byte before it
//
// Decoding checks every length against the bytes present, the magic, the version, the expected type
// tag and the checksum before it reads the CBOR, limits the nesting depth, and answers none for
// anything malformed. The caller names the type it expects; the data never chooses one.
namespace SaveEnvelope {
constexpr uint16_t kFormatVersion = 1;
constexpr int kMaxDepth = 64;

std::vector<uint8_t> Encode(std::string_view typeTag, const nlohmann::json& value);
// The envelope around payload bytes that are already CBOR (or, in tests, anything at all).
std::vector<uint8_t> Wrap(std::string_view typeTag, const std::vector<uint8_t>& payload);
// On failure `error`, when given, says which check failed.
std::optional<nlohmann::json> Decode(const std::vector<uint8_t>& bytes, std::string_view typeTag,
                                     std::string* error = nullptr);
// CBOR alone, with the same depth limit and strictness.
std::optional<nlohmann::json> DecodeCbor(const uint8_t* data, size_t size);
uint32_t Crc32(const uint8_t* data, size_t size);
uint32_t Crc32(std::string_view text);
}  // namespace SaveEnvelope

}  // namespace engine
