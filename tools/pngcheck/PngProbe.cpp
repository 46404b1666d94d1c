// png-probe FILE X Y RRGGBB TOLERANCE: exit 0 when the screenshot's pixel at canvas point (X, Y)
// (1080 x 1920 units, letter-boxed into the picture as the window shows it) has the colour within
// TOLERANCE on every channel, 1 when it has not, 2 when the file cannot be read.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CanvasPicture.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: png-probe FILE X Y RRGGBB TOLERANCE\n");
        return 2;
    }
    SDL_Surface* image = LoadRgba(argv[1]);
    if (!image) return 2;
    const CanvasFit fit = CanvasFit::Of(*image);
    const int x = std::clamp(static_cast<int>(fit.PictureX(std::atof(argv[2]))), 0, image->w - 1);
    const int y = std::clamp(static_cast<int>(fit.PictureY(std::atof(argv[3]))), 0, image->h - 1);
    const uint8_t* pixel = PixelAt(*image, x, y);
    const long want = std::strtol(argv[4], nullptr, 16);
    const int tolerance = std::atoi(argv[5]);
    const int expected[3] = {static_cast<int>(want >> 16 & 0xFF), static_cast<int>(want >> 8 & 0xFF),
                             static_cast<int>(want & 0xFF)};
    bool close = true;
    for (int c = 0; c < 3; ++c) close = close && std::abs(pixel[c] - expected[c]) <= tolerance;
    std::printf("%s (%s, %s): %02x%02x%02x, expected %s\n", argv[1], argv[2], argv[3], pixel[0], pixel[1],
                pixel[2], argv[4]);
    SDL_FreeSurface(image);
    return close ? 0 : 1;
}
