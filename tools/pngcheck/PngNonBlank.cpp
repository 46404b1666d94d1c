// Tells whether a screenshot shows anything: at least 1% of its pixels differ from its most
// common colour, in at least 3 distinct colours.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <unordered_map>

// Tallies the picture's colours in a hash map and judges it from that tally alone, exiting 0 on a
// pass, 1 on a fail and 2 on wrong usage or an unreadable picture.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png-nonblank FILE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png-nonblank: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) return 2;
    std::unordered_map<uint32_t, long> counts;
    for (int y = 0; y < image->h; ++y) {
        // The pitch counts bytes and may include padding, so the row offset is added before the
        // cast.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + y * image->pitch);
        // On little-endian machines this sets alpha to opaque, so pixels differing only in alpha
        // count as one colour.
        for (int x = 0; x < image->w; ++x) ++counts[row[x] | 0xFF000000u];
    }
    const long total = static_cast<long>(image->w) * image->h;
    SDL_FreeSurface(image);
    long most = 0;
    for (const auto& [colour, n] : counts) most = n > most ? n : most;
    const double other = total > 0 ? static_cast<double>(total - most) / static_cast<double>(total) : 0;
    std::printf("%s: %ld pixels, %zu colours, %.1f%% off the main colour\n", argv[1], total, counts.size(),
                other * 100);
    // With 10000 pixels, 9900 of them in the main colour, the share is 0.01 and just passes.
    return counts.size() >= 3 && other >= 0.01 ? 0 : 1;
}
