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

#include <SDL_ttf.h>

#include <set>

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

    static DrawCommand Sprite(const std::string& file, Vector2 centre, RectF uv = {0, 0, 1, 1}) {
        DrawCommand c = Square(centre, 100);
        c.spriteKey = "Test/Ball";
        c.spriteFile = file;
        c.uv = uv;
        return c;
    }
    Uint32 PixelAt(const std::vector<Uint32>& frame, Vector2 canvas) const {
        return frame[static_cast<size_t>(static_cast<int>(canvas.y / 2) * mSurface->w +
                                         static_cast<int>(canvas.x / 2))];
    }
    static Uint8 Channel(Uint32 rgba, int channel) { return static_cast<Uint8>(rgba >> (8 * channel)); }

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

TEST_F(SdlDrawerTest, SmallSpritesOfDifferentFilesShareATextureAndBatch) {
    const std::string red = WriteSvg("red.svg", "#ff0000"), blue = WriteSvg("blue.svg", "#0000ff");
    // Left halves of both, in turn: one texture, so one call.
    const RectF half{0, 0, 0.5f, 1};
    std::vector<DrawCommand> commands;
    for (int i = 0; i < 5; ++i) {
        commands.push_back(Sprite(red, {300, 960}, half));
        commands.push_back(Sprite(blue, {780, 960}, half));
    }
    const int before = mDrawer->Batch().Calls();
    const auto frame = Frame(commands);
    EXPECT_EQ(mDrawer->Batch().Calls() - before, 1);
    EXPECT_EQ(mDrawer->Textures().AtlasPages(), 1u);
    // Each shows its own picture: red left of the red sprite's centre, blue left of the blue one's.
    const Uint32 redPixel = PixelAt(frame, {260, 960}), bluePixel = PixelAt(frame, {740, 960});
    EXPECT_GT(Channel(redPixel, 0), 200);
    EXPECT_LT(Channel(redPixel, 2), 50);
    EXPECT_GT(Channel(bluePixel, 2), 200);
    EXPECT_LT(Channel(bluePixel, 0), 50);
    // Whole upright sprites show the same pictures through the copy path.
    const auto whole = Frame({Sprite(red, {300, 960}), Sprite(blue, {780, 960})});
    EXPECT_EQ(PixelAt(whole, {260, 960}), redPixel);
    EXPECT_EQ(PixelAt(whole, {740, 960}), bluePixel);
}

TEST_F(SdlDrawerTest, MeshReadingBeyondItsPictureDrawsNothingNotItsNeighbours) {
    const std::string file = WriteSvg("ball.svg", "#30a030");
    DrawCommand mesh = Sprite(file, {540, 960});
    mesh.kind = DrawCommand::Kind::Mesh;
    const Vector2 uvs[4] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};  // twice across: past the right edge
    for (int k = 0; k < 4; ++k) mesh.vertices.push_back({mesh.corners[k], {1, 1, 1, 1}, uvs[k]});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    const auto empty = Frame({});
    EXPECT_EQ(Frame({Sprite(WriteSvg("other.svg", "#a03030"), {200, 200}), mesh}),
              Frame({Sprite(WriteSvg("other.svg", "#a03030"), {200, 200})}));
    // Within its picture, the same mesh draws.
    for (Vertex& v : mesh.vertices) v.uv.x /= 2;
    EXPECT_NE(Frame({mesh}), empty);
}

TEST_F(SdlDrawerTest, CountingNumberRasterisesOnlyItsNewGlyphs) {
    DrawCommand counter = Label("");
    counter.hasOutline = true;
    std::set<char> digits;
    for (int i = 0; i < 60; ++i) {
        const std::string number = std::to_string(1000 + i * 7);
        digits.insert(number.begin(), number.end());
        counter.runs = {{"金币 ", {1, 0.9f, 0.3f, 1}}, {number, {1, 1, 1, 1}}};
        Frame({counter});
        // The words once, each digit once; each with its outline.
        EXPECT_EQ(mDrawer->Text().Rasterisations(), 2 * (1 + digits.size())) << number;
    }
    // Numbers inside words are laid out whole by the font.
    counter.runs = {{"金币 1234", {1, 1, 1, 1}}};
    const size_t before = mDrawer->Text().Rasterisations();
    Frame({counter});
    EXPECT_EQ(mDrawer->Text().Rasterisations(), before + 2);
}

struct DrawerNumberCase {
    const char* text;
    bool outline;
};

TEST_F(SdlDrawerTest, NumberDrawnGlyphByGlyphMatchesItsWholePicture) {
    const DrawerNumberCase cases[] = {
        {"1234567890", false}, {"-1234567890", true}, {"+45.5%", true}, {"11:07", false}};
    for (const DrawerNumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        DrawCommand label = Label(c.text);
        label.align = TextAlign::UpperLeft;
        label.hasOutline = c.outline;
        label.outlineColor = {0.2f, 0.1f, 0.6f, 1};
        label.runs[0].color = {1, 0.8f, 0.2f, 1};
        const auto glyphs = Frame({label});
        // The whole piece as the font renders it, where the label's box begins (half size).
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
        const float x = (540 - 200) / 2.0f, y = (960 - 200) / 2.0f;
        const auto copy = [&](int outline, SDL_Color tint) {
            TTF_Font* font = TTF_OpenFont(mFont.c_str(), 30);
            ASSERT_NE(font, nullptr);
            TTF_SetFontOutline(font, outline);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, c.text, {255, 255, 255, 255});
            SDL_Texture* t = SDL_CreateTextureFromSurface(mRenderer, s);
            SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
            const SDL_FRect dst{x - static_cast<float>(outline), y - static_cast<float>(outline),
                                static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_RenderCopyF(mRenderer, t, nullptr, &dst);
            SDL_DestroyTexture(t);
            SDL_FreeSurface(s);
            TTF_CloseFont(font);
        };
        if (c.outline) copy(1, {51, 26, 153, 255});
        copy(0, {255, 204, 51, 255});
        SDL_RenderPresent(mRenderer);
        const auto* pixels = static_cast<const Uint32*>(mSurface->pixels);
        const std::vector<Uint32> whole(pixels, pixels + mSurface->w * mSurface->h);
        int off = 0, inked = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (whole[i] != whole[0]) ++inked;
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(Channel(whole[i], channel) - Channel(glyphs[i], channel)) > 24) {
                    ++off;
                    break;
                }
        }
        EXPECT_GT(inked, 200);
        EXPECT_EQ(off, 0);
    }
}

TEST_F(SdlDrawerTest, TextAndOneColourGeometryShareTheSpritesPage) {
    const std::string file = WriteSvg("ball.svg", "#30a030");
    DrawCommand solid = Square({540, 500}, 100);
    solid.color = {0.2f, 0.6f, 0.4f, 0.5f};
    Frame({Label("坚守"), solid});
    EXPECT_EQ(mDrawer->Textures().AtlasPages(), 1u);  // made by the text and the white
    // Partly shown sprites with partly filled one-colour bars between them: one call.
    DrawCommand bar = solid;
    bar.uv = {0, 0, 0.5f, 1};
    std::vector<DrawCommand> commands;
    for (int i = 0; i < 5; ++i) {
        commands.push_back(Sprite(file, {300, 960}, {0, 0, 0.5f, 1}));
        commands.push_back(bar);
    }
    const int before = mDrawer->Batch().Calls();
    Frame(commands);
    EXPECT_EQ(mDrawer->Batch().Calls() - before, 1);
    EXPECT_EQ(mDrawer->Textures().AtlasPages(), 1u);
}

TEST_F(SdlDrawerTest, OneColourGeometryDrawsItsColourExactly) {
    DrawCommand quad = Square({540, 960}, 300, 0.3f);  // turned: drawn as triangles
    quad.color = {0.2f, 0.6f, 0.4f, 0.5f};
    DrawCommand mesh = quad;
    mesh.kind = DrawCommand::Kind::Mesh;
    for (const Vector2& corner : quad.corners) mesh.vertices.push_back({corner, {1, 1, 1, 1}, {}});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    for (const DrawCommand& c : {quad, mesh, Square({540, 960}, 300)}) {
        DrawCommand shown = c;
        shown.color = quad.color;
        const auto frame = Frame({shown});
        // Half of (51, 153, 102) over black, as the untextured colour would blend.
        const Uint32 centre = PixelAt(frame, {540, 960});
        EXPECT_NEAR(Channel(centre, 0), 26, 1);
        EXPECT_NEAR(Channel(centre, 1), 77, 1);
        EXPECT_NEAR(Channel(centre, 2), 51, 1);
        int inked = 0;
        for (Uint32 pixel : frame)
            if (pixel != frame[0]) {
                ++inked;
                EXPECT_EQ(pixel, centre);  // the same colour all over, edges too
            }
        EXPECT_GT(inked, 20000);
    }
}

TEST_F(SdlDrawerTest, TextPiecesUpToTheSharedSizeGoIntoThePages) {
    DrawCommand wide = Label("坚守坚守坚守坚守坚守坚守坚守坚守");  // one line wider than a shared picture
    wide.corners[0].x = wide.corners[3].x = 0;
    wide.corners[1].x = wide.corners[2].x = 1080;
    Frame({wide});
    EXPECT_EQ(mDrawer->Textures().AtlasPages(), 0u);
    Frame({Label("坚守")});
    EXPECT_EQ(mDrawer->Textures().AtlasPages(), 1u);
}

TEST_F(SdlDrawerTest, LabelChangingItsTextForLongKeepsToOnePage) {
    // A new piece every frame, the old ones freed once unused: their places are taken again.
    DrawCommand label = Label("");
    label.fontSize = 100;
    for (int i = 0; i < 900; ++i) {
        label.runs = {{"剩余" + std::to_string(i), {1, 1, 1, 1}}};
        Frame({label});
    }
    EXPECT_GT(mDrawer->Text().Rasterisations(), 899u);
    EXPECT_EQ(mDrawer->Textures().AtlasPages(), 1u);
}

}  // namespace
