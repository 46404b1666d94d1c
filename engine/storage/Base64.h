#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding). Decoding is strict: a length that is not a
// multiple of four, a character outside the alphabet, misplaced padding or non-zero spare bits all
// make the text undecodable.
namespace Base64 {
std::string Encode(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> Decode(std::string_view text);
}  // namespace Base64

}  // namespace engine
