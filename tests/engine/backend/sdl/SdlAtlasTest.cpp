#include "engine/backend/sdl/SdlAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace engine;

namespace {

// An atlas of 256-pixel pages on a software renderer; a page is read back by drawing it 1:1.
class SdlAtlasTest : public testing::Test {
  protected:
    static constexpr int kPage = 256;
    void SetUp() override {
        mTarget = SDL_CreateRGBSurfaceWithFormat(0, kPage, kPage, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(mTarget, nullptr);
        mRenderer = SDL_CreateSoftwareRenderer(mTarget);
        ASSERT_NE(mRenderer, nullptr);
        mAtlas = std::make_unique<SdlAtlas>(mRenderer, kPage);
    }
    void TearDown() override {
        mAtlas.reset();
        for (SDL_Surface* s : mPictures) SDL_FreeSurface(s);
        if (mRenderer) SDL_DestroyRenderer(mRenderer);
        if (mTarget) SDL_FreeSurface(mTarget);
    }
    // A w x h picture of one colour (RGBA bytes as a pixel of the page's format).
    SDL_Surface* Picture(int w, int h, Uint32 rgba) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, rgba);
        mPictures.push_back(s);
        return s;
    }
    // The page's pixels, drawn unblended 1:1 into the target.
    std::vector<Uint32> PagePixels(SDL_Texture* page) {
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
        SDL_RenderClear(mRenderer);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(mRenderer, page, nullptr, nullptr);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_RenderPresent(mRenderer);
        const auto* p = static_cast<const Uint32*>(mTarget->pixels);
        return {p, p + kPage * kPage};
    }

    SDL_Surface* mTarget = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<SdlAtlas> mAtlas;
    std::vector<SDL_Surface*> mPictures;
};

TEST_F(SdlAtlasTest, PicturesArePackedApartEachInARingOfItsOwnEdge) {
    struct Placed {
        SdlAtlas::Region region;
        Uint32 colour;
    };
    std::vector<Placed> placed;
    const SDL_Point sizes[] = {{30, 20}, {40, 40}, {16, 50}, {64, 64}, {8, 8}, {50, 22}, {100, 30}, {20, 20}};
    for (int i = 0; i < 16; ++i) {
        const SDL_Point size = sizes[i % 8];
        const Uint32 colour =
            0xff000000u | static_cast<Uint32>(0x10 * (i + 1)) << 8 | static_cast<Uint32>(i + 1);
        const auto region = mAtlas->Add(Picture(size.x, size.y, colour));
        ASSERT_TRUE(region) << i;
        EXPECT_EQ(region->page, 0u);
        EXPECT_EQ(region->rect.w, size.x);
        EXPECT_EQ(region->rect.h, size.y);
        placed.push_back({*region, colour});
    }
    EXPECT_EQ(mAtlas->Pages(), 1u);
    for (size_t i = 0; i < placed.size(); ++i) {
        // With their rings, no two pictures overlap, and all lie within the page.
        SDL_Rect a = placed[i].region.rect;
        a = {a.x - 1, a.y - 1, a.w + 2, a.h + 2};
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= kPage && a.y + a.h <= kPage) << i;
        for (size_t k = i + 1; k < placed.size(); ++k) {
            SDL_Rect b = placed[k].region.rect;
            b = {b.x - 1, b.y - 1, b.w + 2, b.h + 2};
            EXPECT_FALSE(SDL_HasIntersection(&a, &b)) << i << " and " << k;
        }
    }
    const auto pixels = PagePixels(placed[0].region.texture);
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * kPage + x)]; };
    for (const Placed& p : placed) {
        const SDL_Rect& r = p.region.rect;
        EXPECT_EQ(at(r.x, r.y), p.colour);
        EXPECT_EQ(at(r.x + r.w - 1, r.y + r.h - 1), p.colour);
        // The ring: beside each edge and at the corners.
        EXPECT_EQ(at(r.x - 1, r.y - 1), p.colour);
        EXPECT_EQ(at(r.x + r.w, r.y + r.h / 2), p.colour);
        EXPECT_EQ(at(r.x + r.w / 2, r.y + r.h), p.colour);
        EXPECT_EQ(at(r.x + r.w, r.y + r.h), p.colour);
    }
}

TEST_F(SdlAtlasTest, PictureTooLargeForAPageIsNotShared) {
    EXPECT_FALSE(mAtlas->Add(Picture(kPage - 1, 10, 0xffffffff)));
    EXPECT_FALSE(mAtlas->Add(Picture(10, kPage, 0xffffffff)));
    EXPECT_TRUE(mAtlas->Add(Picture(kPage - 2, kPage - 2, 0xffffffff)));
}

TEST_F(SdlAtlasTest, FullPageOpensAnotherAndAnEmptiedPageIsPackedAfresh) {
    // 62-pixel pictures take 64 with their rings: 16 to a page.
    std::vector<SdlAtlas::Region> first;
    for (int i = 0; i < 16; ++i) first.push_back(*mAtlas->Add(Picture(62, 62, 0xff0000ff)));
    EXPECT_EQ(first.back().page, 0u);
    const auto overflow = mAtlas->Add(Picture(62, 62, 0xff00ff00));
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->page, 1u);
    EXPECT_NE(overflow->texture, first[0].texture);
    for (const SdlAtlas::Region& r : first) mAtlas->Release(r);
    // Packed afresh: a picture of another height starts the first shelf again.
    const auto again = mAtlas->Add(Picture(100, 30, 0xffff0000));
    EXPECT_EQ(again->page, 0u);
    EXPECT_EQ(again->rect.x, 1);
    EXPECT_EQ(again->rect.y, 1);
    EXPECT_EQ(mAtlas->Pages(), 2u);
}

// Slots (picture and ring, in columns) of one shelf released in turn, then the slot asked for.
struct AtlasGapCase {
    const char* name;
    std::vector<int> released;  // which of the shelf's four 62-column slots
    int width;                  // of the next picture, its ring left out
    int expectedX;              // where it goes, its ring left out; -1: onto the next shelf
};

TEST_F(SdlAtlasTest, ReleasedPlacesAreTakenAgainByPicturesOfTheirShelf) {
    const AtlasGapCase cases[] = {
        {"one slot, same width", {1}, 60, 62 + 1},
        {"one slot, narrower", {2}, 30, 124 + 1},
        {"one slot, too narrow", {1}, 61, -1},
        {"two neighbours joined", {1, 2}, 122, 62 + 1},
        {"joined the other way", {2, 1}, 122, 62 + 1},
        {"three joined around the middle", {0, 2, 1}, 184, 1},
        {"apart, not joined", {0, 2}, 122, -1},
        {"the last slot back to the free end", {3, 2}, 130, 124 + 1},
        {"a gap joined to the free end", {2, 3}, 130, 124 + 1},
    };
    for (const AtlasGapCase& c : cases) {
        SCOPED_TRACE(c.name);
        SdlAtlas atlas(mRenderer, kPage);
        // Four 60x40 pictures: 62 columns each with their rings, 248 of the page's 256.
        std::vector<SdlAtlas::Region> shelf;
        for (int i = 0; i < 4; ++i) shelf.push_back(*atlas.Add(Picture(60, 40, 0xff0000ff)));
        ASSERT_EQ(shelf[3].rect.x, 3 * 62 + 1);
        for (int i : c.released) atlas.Release(shelf[static_cast<size_t>(i)]);
        const auto next = atlas.Add(Picture(c.width, 40, 0xff00ff00));
        ASSERT_TRUE(next);
        EXPECT_EQ(next->page, 0u);
        if (c.expectedX < 0) {
            EXPECT_GT(next->rect.y, shelf[0].rect.y);
        } else {
            EXPECT_EQ(next->rect.y, shelf[0].rect.y);
            EXPECT_EQ(next->rect.x, c.expectedX);
        }
    }
}

TEST_F(SdlAtlasTest, PictureChangingForAWhileKeepsToOnePage) {
    // A picture replaced every frame by one of another width, the old one released: without its
    // places taken again this would fill a page every few dozen pictures.
    std::optional<SdlAtlas::Region> shown;
    for (int i = 0; i < 1000; ++i) {
        const auto next = mAtlas->Add(Picture(40 + i % 50, 30, 0xff0000ff));
        ASSERT_TRUE(next) << i;
        if (shown) mAtlas->Release(*shown);
        shown = next;
    }
    EXPECT_EQ(mAtlas->Pages(), 1u);
}

TEST_F(SdlAtlasTest, WhiteIsOpaqueWhiteAroundItAndMadeOnce) {
    mAtlas->Add(Picture(20, 20, 0xff0000ff));
    const auto white = mAtlas->White();
    ASSERT_TRUE(white);
    EXPECT_EQ(white->page, 0u);
    const auto again = mAtlas->White();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rect.x, white->rect.x);
    EXPECT_EQ(again->rect.y, white->rect.y);
    const auto pixels = PagePixels(white->texture);
    const SDL_Rect& r = white->rect;
    for (int y = r.y - 1; y <= r.y + r.h; ++y)
        for (int x = r.x - 1; x <= r.x + r.w; ++x)
            EXPECT_EQ(pixels[static_cast<size_t>(y * kPage + x)], 0xffffffffu) << x << "," << y;
}

}  // namespace
