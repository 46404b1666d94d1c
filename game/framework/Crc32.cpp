#include "framework/Crc32.h"

#include <zlib.h>

#include <algorithm>

uint32_t Crc32::GetCrc32(std::string_view msg) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a 32-bit length; feed long texts in pieces.
    constexpr size_t kChunk = 1u << 30;
    for (size_t at = 0; at < msg.size(); at += kChunk) {
        const size_t n = std::min(kChunk, msg.size() - at);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(msg.data() + at), static_cast<uInt>(n));
    }
    return static_cast<uint32_t>(crc);
}
