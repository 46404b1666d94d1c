#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

class MD5Helper {
  public:
    using Digest = std::array<uint8_t, 16>;

    // The MD5 digest (RFC 1321) of the bytes.
    static Digest Compute(std::span<const uint8_t> bytes);
    // The digest of the file's bytes as 32 lower-case hex digits. A file that cannot be opened or
    // read throws std::system_error.
    static std::string FileMD5(const std::string& filePath);
};
