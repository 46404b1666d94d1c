/*
 * Turns bytes into Base64 text and back. Encode packs three bytes into a 24-bit number and cuts it
 * into four 6-bit digits; Decode reverses this with a table built at compile time from the same
 * alphabet, so the two directions cannot drift apart. Neither keeps state between calls.
 */
#include "engine/storage/Base64.h"

#include <array>

namespace engine::Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // Entries start as kInvalid because 0 is a real digit, 'A'. '=' stays invalid too, which is
    // how padding in the wrong place is refused.
    for (auto& v : table) v = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes can remain: the single byte 0x4D gives v = 0x4D0000 and the text "TQ==".
    const size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    const uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
    return out;
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // Reading the second to last character is in range, since the length is a non-zero multiple of
    // four here.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t digits = last ? 4 - padding : 4;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            int8_t d = 0;
            if (k < digits) {
                d = kDecode[static_cast<uint8_t>(text[i + k])];
                if (d == kInvalid) return std::nullopt;
            }
            // Padded positions shift in zeros, so the first byte lands in bits 16 to 23 whatever
            // the digit count.
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // Spare bits of a padded group must be zero, so every text has one decoding.
        if (digits == 2 && (v & 0xFFFF) != 0) return std::nullopt;
        if (digits == 3 && (v & 0xFF) != 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (digits >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (digits == 4) out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

}  // namespace engine::Base64
