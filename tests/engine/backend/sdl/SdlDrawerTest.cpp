#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlText.h"
#include "engine/core/DrawList.h"

using namespace engine;

namespace {

// The drawer on a software renderer into a memory surface of the window's size: no display needed.
class SdlDrawerTest : public testing::Test {
  protected:
    void SetUp() override {
        mFont = SdlText::FindCjkFont("");
        if (mFont.empty()) GTEST_SKIP() << "no Chinese font";
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(mSurface, nullptr);
        mRenderer = SDL_CreateSoftwareRenderer(mSurface);
        ASSERT_NE(mRenderer, nullptr);
        mDrawer = std::make_unique<SdlDrawer>(mRenderer, mFont);
        mDir = std::filesystem::temp_directory_path() / ("mantis-drawer-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(mDir);
    }
    void TearDown() override {
        mDrawer.reset();
        if (mRenderer) SDL_DestroyRenderer(mRenderer);
        if (mSurface) SDL_FreeSurface(mSurface);
        std::filesystem::remove_all(mDir);
    }
    std::string WriteSvg(const std::string& name, const std::string& fill) {
        const std::string file = (mDir / name).string();
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                            << R"(<circle cx="32" cy="32" r="30" fill=")" << fill << R"("/></svg>)";
        return file;
    }
    // One frame: the commands drawn, the picture's pixels.
    std::vector<Uint32> Frame(const std::vector<DrawCommand>& commands) {
        DrawList list;
        for (const DrawCommand& c : commands) list.Add(c);
        mDrawer->Draw(list, mSurface->w, mSurface->h);
        SDL_RenderPresent(mRenderer);
        mDrawer->EndFrame();
        const auto* pixels = static_cast<const Uint32*>(mSurface->pixels);
        return {pixels, pixels + mSurface->w * mSurface->h};
    }
    static DrawCommand Square(Vector2 centre, float half, float angle = 0) {
        DrawCommand c;
        for (int k = 0; k < 4; ++k) {
            const float x = (k == 1 || k == 2) ? half : -half, y = k >= 2 ? half : -half;
            c.corners[k] = {centre.x + x * std::cos(angle) - y * std::sin(angle),
                            centre.y + x * std::sin(angle) + y * std::cos(angle)};
        }
        return c;
    }
    static DrawCommand Label(const std::string& text) {
        DrawCommand c = Square({540, 960}, 200);
        c.kind = DrawCommand::Kind::Text;
        c.runs = {{text, {1, 1, 1, 1}}};
        c.fontSize = 60;
        return c;
    }

    std::string mFont;
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<SdlDrawer> mDrawer;
    std::filesystem::path mDir;
};

TEST_F(SdlDrawerTest, LabelWhoseTextChangesShowsTheNewTextTheSameFrame) {
    const auto first = Frame({Label("100")});
    const auto changed = Frame({Label("200")});
    EXPECT_NE(changed, first);
    SdlDrawer fresh(mRenderer, mFont);
    DrawList list;
    list.Add(Label("200"));
    fresh.Draw(list, mSurface->w, mSurface->h);
    const auto* pixels = static_cast<const Uint32*>(mSurface->pixels);
    EXPECT_EQ(changed, std::vector<Uint32>(pixels, pixels + mSurface->w * mSurface->h));
    EXPECT_EQ(Frame({Label("100")}), first);  // and back again
}

TEST_F(SdlDrawerTest, SpriteScaledByATweenIsNotRasterisedEveryFrame) {
    DrawCommand sprite = Square({540, 960}, 100);
    sprite.spriteKey = "Test/Ball";
    sprite.spriteFile = WriteSvg("ball.svg", "#30a030");
    // A second of a tween from 1 to 1.5 times the size, one frame at a time.
    constexpr int kFrames = 60;
    std::vector<Uint32> last;
    for (int i = 0; i <= kFrames; ++i) {
        DrawCommand c = sprite;
        const float scale = 1 + 0.5f * static_cast<float>(i) / kFrames;
        for (Vector2& p : c.corners) p = {540 + (p.x - 540) * scale, 960 + (p.y - 960) * scale};
        last = Frame({c});
    }
    // Quarter-octave sizes: 1.5 times spans three steps, so at most three or four pictures.
    EXPECT_LE(mDrawer->Textures().Rasterisations(), 4u);
    EXPECT_GE(mDrawer->Textures().Rasterisations(), 2u);
    // The last frame shows it at 1.5 times: 150 canvas units from the centre, 75 pixels.
    const auto at = [&](int x, int y) { return last[static_cast<size_t>(y * mSurface->w + x)]; };
    EXPECT_NE(at(270 + 60, 480), at(0, 0));
    EXPECT_EQ(at(270 + 80, 480), at(0, 0));
}

TEST_F(SdlDrawerTest, WhatCannotBeSeenIsNotSubmitted) {
    DrawCommand base = Square({540, 960}, 100);
    base.spriteKey = "Test/Ball";
    base.spriteFile = WriteSvg("ball.svg", "#a03030");
    const auto reference = Frame({base});
    DrawCommand outside = Square({-300, 960}, 100);  // wholly left of the canvas
    outside.spriteKey = base.spriteKey;
    outside.spriteFile = WriteSvg("other.svg", "#3030a0");
    DrawCommand clippedAway = outside;
    clippedAway.corners[0] = base.corners[0];
    clippedAway.corners[1] = base.corners[1];
    clippedAway.corners[2] = base.corners[2];
    clippedAway.corners[3] = base.corners[3];
    clippedAway.clipped = true;
    clippedAway.clip = {0, 0, 100, 100};  // its clip lies elsewhere
    DrawCommand transparent = clippedAway;
    transparent.clipped = false;
    transparent.color.a = 0;  // a canvas group at alpha 0
    DrawCommand transparentText = Label("看不见");
    transparentText.color.a = 0;
    const size_t before = mDrawer->Textures().Rasterisations();
    EXPECT_EQ(Frame({base, outside, clippedAway, transparent, transparentText}), reference);
    EXPECT_EQ(mDrawer->Textures().Rasterisations(), before);  // the blue sprite was never needed
}

struct DrawerPathCase {
    const char* name;
    float angle;
    RectF uv;
};

TEST_F(SdlDrawerTest, UprightTurnedFlippedAndPartlyShownSpritesDrawAndBatch) {
    const std::string file = WriteSvg("ball.svg", "#30a030");
    const DrawerPathCase cases[] = {{"upright", 0, {0, 0, 1, 1}},
                                    {"turned", 0.6f, {0, 0, 1, 1}},
                                    {"flipped", 0, {1, 0, -1, 1}},
                                    {"partly shown", 0, {0, 0, 0.5f, 1}}};
    const auto empty = Frame({});
    for (const DrawerPathCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCommand sprite = Square({540, 960}, 100, c.angle);
        sprite.spriteKey = "Test/Ball";
        sprite.spriteFile = file;
        sprite.uv = c.uv;
        const auto frame = Frame({sprite});
        EXPECT_NE(frame, empty);
        EXPECT_NE(frame[static_cast<size_t>(480 * mSurface->w + 270 - 20)], empty[0]);  // left of centre
    }
    // Ten partly shown sprites of one texture in a row go out as one call.
    DrawCommand part = Square({540, 960}, 100);
    part.spriteKey = "Test/Ball";
    part.spriteFile = file;
    part.uv = {0, 0, 0.5f, 1};
    const int before = mDrawer->Batch().Calls();
    Frame(std::vector<DrawCommand>(10, part));
    EXPECT_EQ(mDrawer->Batch().Calls() - before, 1);
}

}  // namespace
