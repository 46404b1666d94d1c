#pragma once
#include <cstdint>
#include <string_view>

// The standard CRC-32 (ISO-HDLC, as zlib and PNG) of a text's UTF-8 bytes; the asset cache keys by it.
class Crc32 {
  public:
    static uint32_t GetCrc32(std::string_view msg);
};
