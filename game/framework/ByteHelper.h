#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ByteHelper {
  public:
    // Every byte in turn written with a number format: "x2" / "X2" two lower / upper-case hex digits,
    // "x" / "X" as few as needed, "d3" decimal with at least three digits, and so on.
    static std::string ToHex(std::span<const uint8_t> bytes, std::string_view format);
};
