/*
 * Packs small pictures into big shared textures. Adding a picture looks for a slot on each page in
 * turn, opens a new page when none has room, and uploads the picture with a ring of its own edge
 * pixels. Slots lie on shelves stacked down the page; a shelf hands out columns from its released
 * gaps first, then from its free end. Releasing a region finds its shelf again by height on the
 * page and merges the slot into the gaps. Slot sizes include the ring, while regions given to
 * callers leave it out.
 */
#include "engine/backend/sdl/SdlAtlas.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

// The ring of repeated edge pixels around each picture: linear filtering reads at most half a
// pixel past a picture's edge.
constexpr int kBorder = 1;

// The picture with its edge pixels repeated kBorder times around it, as RGBA32 rows.
std::vector<Uint32> Bordered(const SDL_Surface* picture) {
    // A 3 x 2 picture becomes 5 x 4: output rows 0 and 1 both copy source row 0, rows 2 and 3 copy
    // row 1. The picture must have at least one pixel, which Add checks.
    const int w = picture->w, h = picture->h, outerW = w + 2 * kBorder, outerH = h + 2 * kBorder;
    std::vector<Uint32> pixels(static_cast<size_t>(outerW) * static_cast<size_t>(outerH));
    for (int y = 0; y < outerH; ++y) {
        const int sourceY = std::clamp(y - kBorder, 0, h - 1);
        // Source rows are found by pitch, as a surface may pad them; the output is packed without
        // padding.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                          static_cast<ptrdiff_t>(sourceY) * picture->pitch);
        Uint32* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(outerW);
        for (int x = 0; x < kBorder; ++x) {
            out[x] = row[0];
            out[outerW - 1 - x] = row[w - 1];
        }
        std::memcpy(out + kBorder, row, static_cast<size_t>(w) * sizeof(Uint32));
    }
    return pixels;
}

}  // namespace

SdlAtlas::SdlAtlas(SDL_Renderer* renderer, int pageSize) : mRenderer(renderer), mPageSize(pageSize) {}

SdlAtlas::~SdlAtlas() {
    // Textures belong to the renderer, so the atlas has to be destroyed before it.
    for (Page& page : mPages) SDL_DestroyTexture(page.texture);
}

std::optional<SdlAtlas::Region> SdlAtlas::Add(SDL_Surface* picture) {
    const int w = picture->w + 2 * kBorder, h = picture->h + 2 * kBorder;
    // The ring counts against the page: with 2048 pixels a side, the largest picture is 2046.
    if (picture->w <= 0 || picture->h <= 0 || w > mPageSize || h > mPageSize) return std::nullopt;
    // Ends at the latest on a new page, since an empty one holds any slot that passed the size
    // check.
    for (size_t i = 0;; ++i) {
        if (i == mPages.size() && !NewPage()) return std::nullopt;
        // Taken only after NewPage, whose push_back may move the pages.
        Page& page = mPages[i];
        const std::optional<SDL_Point> slot = Place(page, w, h);
        if (!slot) continue;
        if (!Upload(page.texture, picture, *slot)) return std::nullopt;
        ++page.pictures;
        return Region{page.texture, {slot->x + kBorder, slot->y + kBorder, picture->w, picture->h}, i};
    }
}

std::optional<SDL_Point> SdlAtlas::Place(Page& page, int w, int h) const {
    // The lowest shelf that holds the slot without wasting more than a quarter of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= h && shelf.height <= h + h / 4 && Room(shelf, w) &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        if (page.nextY + h > mPageSize) return std::nullopt;
        page.shelves.push_back({page.nextY, h, 0, {}});
        page.nextY += h;
        best = &page.shelves.back();
    }
    // Has a value: the shelf was picked for its room, or is new and empty.
    const int x = *Room(*best, w);
    // Gaps lie left of nextX, so this x can only be the free end.
    if (x == best->nextX) {
        best->nextX += w;
    } else {
        auto gap = std::find_if(best->gaps.begin(), best->gaps.end(), [x](const Gap& g) { return g.x == x; });
        // The slot takes the gap's left part: 20 columns from a gap of 50 at 10 leave 30 at 30.
        gap->x += w;
        gap->width -= w;
        if (gap->width == 0) best->gaps.erase(gap);
    }
    return SDL_Point{x, best->y};
}

std::optional<int> SdlAtlas::Room(const Shelf& shelf, int w) const {
    for (const Gap& gap : shelf.gaps)
        if (gap.width >= w) return gap.x;
    if (shelf.nextX + w <= mPageSize) return shelf.nextX;
    return std::nullopt;
}

// Keeps the gaps sorted, apart from each other and short of nextX. With nextX 100 and a gap of 30
// at 20, freeing 50 columns at 50 joins them into 80 at 20, which reaches nextX, so nextX drops to
// 20 and no gap remains.
void SdlAtlas::Free(Shelf& shelf, Gap slot) {
    auto next = std::lower_bound(shelf.gaps.begin(), shelf.gaps.end(), slot.x,
                                 [](const Gap& g, int x) { return g.x < x; });
    // Joined to the gaps it touches, or given back to the shelf's free end.
    if (next != shelf.gaps.end() && slot.x + slot.width == next->x) {
        slot.width += next->width;
        next = shelf.gaps.erase(next);
    }
    if (next != shelf.gaps.begin() && std::prev(next)->x + std::prev(next)->width == slot.x) {
        --next;
        slot = {next->x, next->width + slot.width};
        next = shelf.gaps.erase(next);
    }
    if (slot.x + slot.width == shelf.nextX)
        shelf.nextX = slot.x;
    else
        shelf.gaps.insert(next, slot);
}

bool SdlAtlas::Upload(SDL_Texture* texture, SDL_Surface* picture, SDL_Point slot) {
    SDL_Surface* rgba = picture->format->format == SDL_PIXELFORMAT_RGBA32
                            ? picture
                            : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    SDL_LockSurface(rgba);
    const std::vector<Uint32> pixels = Bordered(rgba);
    SDL_UnlockSurface(rgba);
    const SDL_Rect area{slot.x, slot.y, rgba->w + 2 * kBorder, rgba->h + 2 * kBorder};
    // Only the converted copy is freed; the caller keeps its picture.
    if (rgba != picture) SDL_FreeSurface(rgba);
    return SDL_UpdateTexture(texture, &area, pixels.data(), area.w * static_cast<int>(sizeof(Uint32))) == 0;
}

SdlAtlas::Page* SdlAtlas::NewPage() {
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, mPageSize, mPageSize);
    if (!texture) return nullptr;
    // As a sprite's own texture: blended, filtered linearly.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    mPages.push_back({texture, {}, 0, 0});
    return &mPages.back();
}

void SdlAtlas::Release(const Region& region) {
    if (region.page >= mPages.size()) return;
    Page& page = mPages[region.page];
    // The last picture gone, shelves are dropped whole; the texture stays for later pictures.
    if (--page.pictures <= 0) {
        page.shelves.clear();
        page.nextY = 0;
        page.pictures = 0;
        return;
    }
    const int slotY = region.rect.y - kBorder;
    // Slots sit at their shelf's top whatever their height, and shelves never share a y, so y
    // alone identifies the shelf.
    for (Shelf& shelf : page.shelves)
        if (shelf.y == slotY) Free(shelf, {region.rect.x - kBorder, region.rect.w + 2 * kBorder});
}

std::optional<SdlAtlas::Region> SdlAtlas::White() {
    if (mWhite) return mWhite;
    // One pixel in its ring: every sample within it reads white. It is never released.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!white) return std::nullopt;
    SDL_FillRect(white, nullptr, 0xffffffffu);
    // A failed Add leaves this empty, so the next call tries again.
    mWhite = Add(white);
    SDL_FreeSurface(white);
    return mWhite;
}

}  // namespace engine
