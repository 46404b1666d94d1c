#include "engine/backend/sdl/PictureFlats.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Pictures smaller than this a side cover too few pixels to be worth the extra draw calls.
constexpr int kSmallest = 128;
// Islands are found on a grid of cells this many pixels a side.
constexpr int kCell = 16;

struct Pixels {
    SDL_Surface* rgba;
    Uint32 At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                               static_cast<ptrdiff_t>(y) * rgba->pitch)[x];
    }
    bool Opaque(int x, int y) const {
        return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] == 255;
    }
    // Whether every pixel of [x0, x1) x [y0, y1) is wholly opaque, or is `colour`.
    bool AllOpaque(int x0, int y0, int x1, int y1) const {
        return Every(x0, y0, x1, y1, [&](int x, int y) { return Opaque(x, y); });
    }
    bool All(int x0, int y0, int x1, int y1, Uint32 colour) const {
        return Every(x0, y0, x1, y1, [&](int x, int y) { return At(x, y) == colour; });
    }
    template <typename Test>
    static bool Every(int x0, int y0, int x1, int y1, Test test) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!test(x, y)) return false;
        return true;
    }
};

// The kept part without the rows and columns at its edge that hold pixels not wholly opaque.
SDL_Rect OpaqueInside(const Pixels& p, const SDL_Rect& kept) {
    int left = kept.x, top = kept.y, right = kept.x + kept.w, bottom = kept.y + kept.h;
    for (bool shrunk = true; shrunk && left < right && top < bottom;) {
        shrunk = false;
        const auto shrink = [&](bool opaque, int& side, int step) {
            if (opaque) return;
            side += step;
            shrunk = true;
        };
        shrink(p.AllOpaque(left, top, right, top + 1), top, 1);
        if (top >= bottom) break;
        shrink(p.AllOpaque(left, bottom - 1, right, bottom), bottom, -1);
        if (top >= bottom) break;
        shrink(p.AllOpaque(left, top, left + 1, bottom), left, 1);
        if (left >= right) break;
        shrink(p.AllOpaque(right - 1, top, right, bottom), right, -1);
    }
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Uint32 CommonestColour(const Pixels& p, const SDL_Rect& r) {
    std::unordered_map<Uint32, int> counts;
    Uint32 best = p.At(r.x, r.y);
    int bestCount = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const int n = ++counts[p.At(x, y)];
            if (n > bestCount) {
                bestCount = n;
                best = p.At(x, y);
            }
        }
    return best;
}

struct Run {
    int x0, x1, y0, y1;  // in pixels of the picture
};

// The cells of `fill` where filtering could read a pixel not of the colour (any within a pixel of
// the cell, within the opaque inside), as rectangles: runs along each row of cells, joined with
// the same run of the row below.
std::vector<Run> Islands(const Pixels& p, const SDL_Rect& fill, const SDL_Rect& opaque, Uint32 colour) {
    std::vector<Run> islands;
    std::vector<Run> open;  // runs of the row above, still growing
    for (int y0 = fill.y; y0 < fill.y + fill.h; y0 += kCell) {
        const int y1 = std::min(y0 + kCell, fill.y + fill.h);
        std::vector<Run> row;
        for (int x0 = fill.x; x0 < fill.x + fill.w; x0 += kCell) {
            const int x1 = std::min(x0 + kCell, fill.x + fill.w);
            const bool flat =
                p.All(std::max(x0 - 1, opaque.x), std::max(y0 - 1, opaque.y),
                      std::min(x1 + 1, opaque.x + opaque.w), std::min(y1 + 1, opaque.y + opaque.h), colour);
            if (flat) continue;
            if (!row.empty() && row.back().x1 == x0)
                row.back().x1 = x1;
            else
                row.push_back({x0, x1, y0, y1});
        }
        std::vector<Run> next;
        for (Run run : row) {
            const auto above = std::find_if(open.begin(), open.end(),
                                            [&](const Run& r) { return r.x0 == run.x0 && r.x1 == run.x1; });
            if (above != open.end()) {
                run.y0 = above->y0;
                open.erase(above);
            }
            next.push_back(run);
        }
        islands.insert(islands.end(), open.begin(), open.end());
        open = std::move(next);
    }
    islands.insert(islands.end(), open.begin(), open.end());
    return islands;
}

}  // namespace

std::optional<PictureFlats> PictureFlats::Of(SDL_Surface* rgba, const SDL_Rect& kept) {
    if (kept.w < kSmallest || kept.h < kSmallest) return std::nullopt;
    const Pixels p{rgba};
    SDL_LockSurface(rgba);
    const SDL_Rect opaque = OpaqueInside(p, kept);
    // Filtering at a point of the fill reads pixels within a pixel of it: all inside the opaque
    // part, and all opaque, so that what is drawn over the fill replaces it.
    const SDL_Rect fill{opaque.x + 1, opaque.y + 1, opaque.w - 2, opaque.h - 2};
    if (fill.w < kSmallest / 2 || fill.h < kSmallest / 2 ||
        !p.AllOpaque(opaque.x, opaque.y, opaque.x + opaque.w, opaque.y + opaque.h)) {
        SDL_UnlockSurface(rgba);
        return std::nullopt;
    }
    const Uint32 colour = CommonestColour(p, fill);
    const std::vector<Run> islands = Islands(p, fill, opaque, colour);
    SDL_UnlockSurface(rgba);
    long long filled = static_cast<long long>(fill.w) * fill.h;
    for (const Run& r : islands) filled -= static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
    if (2 * filled < static_cast<long long>(kept.w) * kept.h) return std::nullopt;
    const auto w = static_cast<float>(rgba->w), h = static_cast<float>(rgba->h);
    const auto fraction = [&](int x0, int y0, int x1, int y1) {
        return RectF{static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 - x0) / w,
                     static_cast<float>(y1 - y0) / h};
    };
    PictureFlats flats;
    const auto* bytes = reinterpret_cast<const Uint8*>(&colour);
    flats.colour = {bytes[0], bytes[1], bytes[2], bytes[3]};
    flats.inside = fraction(fill.x, fill.y, fill.x + fill.w, fill.y + fill.h);
    for (const Run& r : islands) flats.islands.push_back(fraction(r.x0, r.y0, r.x1, r.y1));
    return flats;
}

}  // namespace engine
