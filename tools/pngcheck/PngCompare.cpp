// png-compare FILE REFERENCE TOLERANCE SHARE: exit 0 when the screenshot has the reference's size
// and at most SHARE (0..1) of its pixels differ from the reference by more than TOLERANCE on any
// channel, 1 when more do, 2 when a file cannot be read or the sizes differ. The share allows for
// edge pixels that another drawing path blends a little differently.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "CanvasPicture.h"

namespace {

// Pixels of a and b (same size) that differ by more than tolerance on a colour channel.
long CountDiffering(const SDL_Surface* a, const SDL_Surface* b, int tolerance) {
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            bool close = true;
            for (int c = 0; c < 3; ++c)
                close = close && std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]) <= tolerance;
            differing += close ? 0 : 1;
        }
    }
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: png-compare FILE REFERENCE TOLERANCE SHARE\n");
        return 2;
    }
    SDL_Surface* shot = LoadRgba(argv[1]);
    SDL_Surface* reference = LoadRgba(argv[2]);
    int result = 2;
    if (shot && reference && shot->w == reference->w && shot->h == reference->h) {
        const long differing = CountDiffering(shot, reference, std::atoi(argv[3]));
        const double share = static_cast<double>(differing) / (static_cast<double>(shot->w) * shot->h);
        std::printf("%s against %s: %ld pixels (%.4f) differ by more than %s\n", argv[1], argv[2], differing,
                    share, argv[3]);
        result = share <= std::atof(argv[4]) ? 0 : 1;
    } else {
        std::fprintf(stderr, "png-compare: cannot read both pictures at one size\n");
    }
    if (shot) SDL_FreeSurface(shot);
    if (reference) SDL_FreeSurface(reference);
    return result;
}
