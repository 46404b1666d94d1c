#include "engine/backend/sdl/SdlAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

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
    for (size_t i = 0; i + 1 < first.size(); ++i) mAtlas->Release(first[i]);
    EXPECT_EQ(mAtlas->Add(Picture(62, 62, 0xffff0000))->page, 1u);  // page 0 still holds one
    mAtlas->Release(first.back());
    const auto again = mAtlas->Add(Picture(62, 62, 0xffff0000));
    EXPECT_EQ(again->page, 0u);
    EXPECT_EQ(again->rect.x, 1);
    EXPECT_EQ(again->rect.y, 1);
    EXPECT_EQ(mAtlas->Pages(), 2u);
}

}  // namespace
