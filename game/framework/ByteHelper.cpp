/*
 * Writes bytes as text by turning a short format into a printf pattern with a variable width.
 */
#include "framework/ByteHelper.h"

#include <algorithm>
#include <cstdio>

#include "framework/Utils.h"

std::string ByteHelper::ToHex(std::span<const uint8_t> bytes, std::string_view format) {
    const char kind = format.empty() ? 'x' : format[0];
    // "x2" writes 10 as "0a", and "d3" writes it as "010". A lone letter means width 1.
    const int width = format.size() > 1 ? Utils::IntParseByString(format.substr(1)) : 1;
    const char* pattern = kind == 'X' ? "%0*X" : (kind == 'd' || kind == 'D') ? "%0*u" : "%0*x";
    std::string out;
    char buffer[32];
    for (uint8_t b : bytes) {
        // The cap of 16 keeps each number well inside the 32-byte buffer.
        std::snprintf(buffer, sizeof buffer, pattern, std::min(width, 16), static_cast<unsigned>(b));
        out += buffer;
    }
    return out;
}
