// png-probe FILE X Y RRGGBB TOLERANCE: exit 0 when the screenshot's pixel at canvas point (X, Y)
// (1080 x 1920 units, letter-boxed into the picture as the window shows it) has the colour within
// TOLERANCE on every channel, 1 when it has not, 2 when the file cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: png-probe FILE X Y RRGGBB TOLERANCE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) return 2;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) return 2;
    const float scale = std::min(image->w / 1080.0f, image->h / 1920.0f);
    const float left = (image->w - 1080 * scale) / 2, top = (image->h - 1920 * scale) / 2;
    const int x = std::clamp(static_cast<int>(left + std::atof(argv[2]) * scale), 0, image->w - 1);
    const int y = std::clamp(static_cast<int>(top + std::atof(argv[3]) * scale), 0, image->h - 1);
    const auto* pixel = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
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
