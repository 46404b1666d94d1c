/*
 * Tests the search for a large one-coloured area in a picture, described by an inside rectangle
 * and a list of island rectangles where the colour is broken. Pictures are built pixel by pixel
 * from a function, handed to PictureFlats::Of, and the result is checked against the source
 * pixels. Rectangles come back as fractions of the picture size, so FlatsWithin scales them up
 * before comparing.
 */
#include "engine/backend/sdl/PictureFlats.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

using namespace engine;

namespace {

constexpr Uint32 kFlatsGreen = 0xff5aaf7fu;  // RGBA32 bytes 7f af 5a ff

// An RGBA32 picture with each pixel given.
SDL_Surface* FlatsPicture(int w, int h, const std::function<Uint32(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Rows are stepped by pitch in bytes, since a surface row may be longer than w * 4.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = pixel(x, y);
    return s;
}

Uint32 FlatsPixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

bool FlatsWithin(const RectF& r, int w, int h, double x, double y) {
    return x >= r.x * w && x <= (r.x + r.w) * w && y >= r.y * h && y <= (r.y + r.h) * h;
}

// A green backdrop with darker spots and a band, its last column and row half covered.
Uint32 FlatsBackdrop(int x, int y) {
    // Alpha 0x80 on the last column and row: the fill has to stop short of them, yet they do not
    // rule the picture out.
    if (x == 299 || y == 399) return 0x805aaf7fu;
    if (y >= 200 && y < 212) return 0xff4a9a6au;
    for (const auto [cx, cy, r] : {std::array{40, 40, 9}, std::array{150, 90, 14}, std::array{260, 330, 20}})
        if (std::hypot(x - cx, y - cy) < r) return 0xff68bf8fu;
    return kFlatsGreen;
}

struct FlatsCase {
    const char* name;
    int w, h;
    std::function<Uint32(int, int)> pixel;
    bool flats;
};

TEST(PictureFlats, FillOnlyWhereFilteringReadsTheColourAndOpaquePixels) {
    // The single translucent pixel is enough to refuse a 300x300 picture. The last case cycles
    // five colours over 25x25 blocks of 8 pixels, so each colour covers just a fifth.
    const FlatsCase cases[] = {
        {"backdrop with spots and a band", 300, 400, FlatsBackdrop, true},
        {"translucent hole inside", 300, 300,
         [](int x, int y) { return x == 150 && y == 160 ? 0x7f5aaf7fu : kFlatsGreen; }, false},
        {"too small", 100, 100, [](int, int) { return kFlatsGreen; }, false},
        {"no colour over half of it", 200, 200,
         [](int x, int y) { return 0xff000000u | static_cast<Uint32>((x / 8 + y / 8) % 5) * 40; }, false},
    };
    for (const FlatsCase& t : cases) {
        SCOPED_TRACE(t.name);
        SDL_Surface* picture = FlatsPicture(t.w, t.h, t.pixel);
        const std::optional<PictureFlats> flats = PictureFlats::Of(picture, {0, 0, t.w, t.h});
        ASSERT_EQ(flats.has_value(), t.flats);
        if (!flats) {
            SDL_FreeSurface(picture);
            continue;
        }
        const SDL_Color c = flats->colour;
        // Packs red into the lowest byte, the layout kFlatsGreen has when read as a Uint32.
        EXPECT_EQ(static_cast<Uint32>(c.r | c.g << 8 | c.b << 16 | c.a << 24), kFlatsGreen);
        // Every pixel centre in the fill and outside the islands reads only pixels of the colour,
        // and everything the islands read is opaque.
        int wrong = 0, filled = 0;
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                if (!FlatsWithin(flats->inside, t.w, t.h, px, py)) continue;
                bool island = false;
                for (const RectF& r : flats->islands) island = island || FlatsWithin(r, t.w, t.h, px, py);
                // Filtering can blend in adjacent pixels, so the whole 3x3 neighbourhood is
                // examined, not only the pixel under the centre.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Uint32 read = FlatsPixel(picture, x + dx, y + dy);
                        if (island ? (read >> 24) != 255 : read != kFlatsGreen) ++wrong;
                    }
                filled += island ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0);
        // Without this an empty fill would pass; for the 300x400 backdrop more than 90000 of
        // 120000 pixels must be filled.
        EXPECT_GT(filled, t.w * t.h * 3 / 4);
        for (const RectF& r : flats->islands) {
            EXPECT_GE(r.x, flats->inside.x);
            // The slack absorbs float rounding in the two sums.
            EXPECT_LE(r.x + r.w, flats->inside.x + flats->inside.w + 1e-6f);
        }
        SDL_FreeSurface(picture);
    }
}

}  // namespace
