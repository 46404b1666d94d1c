#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    // Pixels of two frames whose colour differs by more than `tolerance` in a channel.
    static int PixelsOff(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int tolerance) {
        int off = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(Channel(a[i], channel) - Channel(b[i], channel)) > tolerance) {
                    ++off;
                    break;
                }
        return off;
    }
    // Pixels not of the background (the first pixel's colour).
    static int Inked(const std::vector<Uint32>& frame) {
        return static_cast<int>(
            std::count_if(frame.begin(), frame.end(), [&](Uint32 p) { return p != frame[0]; }));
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

// The drawer in a hidden window on the renderer the game draws with (under Xvfb, the software
// rasteriser of the GL driver); skipped without a display.
class SdlDrawerWindowTest : public SdlDrawerTest {
  protected:
    void SetUp() override {
        SdlDrawerTest::SetUp();
        const char* display = std::getenv("DISPLAY");
        if (IsSkipped() || !display || !*display) GTEST_SKIP() << "no display";
        // The video system stays up to the end, so the X libraries it loads stay loaded and what
        // they hold at exit is known to the leak checker.
        static const bool kVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ASSERT_TRUE(kVideo) << SDL_GetError();
        mWindow = SDL_CreateWindow("drawer", 0, 0, mSurface->w, mSurface->h, SDL_WINDOW_HIDDEN);
        ASSERT_NE(mWindow, nullptr) << SDL_GetError();
        mWindowRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
        if (!mWindowRenderer) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
        mDrawer = std::make_unique<SdlDrawer>(mWindowRenderer, mFont);
    }
    void TearDown() override {
        mDrawer.reset();
        if (mWindowRenderer) SDL_DestroyRenderer(mWindowRenderer);
        if (mWindow) SDL_DestroyWindow(mWindow);
        SdlDrawerTest::TearDown();
    }
    // What the window's renderer has drawn so far; then the frame is presented.
    std::vector<Uint32> WindowPixels() {
        std::vector<Uint32> pixels(static_cast<size_t>(mSurface->w * mSurface->h));
        SDL_RenderReadPixels(mWindowRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             mSurface->w * 4);
        SDL_RenderPresent(mWindowRenderer);
        return pixels;
    }
    std::vector<Uint32> WindowFrame(const DrawCommand& c) {
        DrawList list;
        list.Add(c);
        mDrawer->Draw(list, mSurface->w, mSurface->h);
        return WindowPixels();
    }

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mWindowRenderer = nullptr;
};

struct DrawerTrimCase {
    const char* name;
    const char* file;  // of the test's pictures
    float half;        // of the square, in canvas units
    float angle;
    RectF uv;
    float alpha;
    bool copied = false;  // replaces what is below through the copy path, not as triangles
};

TEST_F(SdlDrawerWindowTest, TrimmedSpriteDrawsThePixelsOfItsWholePicture) {
    // A small ball in the upper left of a 64 x 64 picture: most of the picture is transparent.
    std::ofstream((mDir / "corner.svg").string())
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
        << R"(<circle cx="20" cy="24" r="12" fill="#c04020"/></svg>)";
    // A backdrop mostly of one colour, with spots and a band: filled where it is that colour.
    std::ofstream((mDir / "backdrop.svg").string())
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="675" height="1200" viewBox="0 0 675 1200">)"
        << R"(<rect width="675" height="1200" fill="#7FAF5A"/><rect y="585" width="675" height="30" )"
        << R"(fill="#6A9A4A"/><circle cx="90" cy="60" r="18" fill="#8FBF68"/><circle cx="353" cy="457" )"
        << R"(r="24" fill="#8FBF68"/><circle cx="616" cy="854" r="30" fill="#8FBF68"/></svg>)";
    const DrawerTrimCase cases[] = {
        {"upright", "corner.svg", 75, 0, {0, 0, 1, 1}, 0.9f},
        {"flipped", "corner.svg", 75, 0, {1, 0, -1, 1}, 0.9f},
        {"partly shown", "corner.svg", 75, 0, {0, 0.25f, 1, 0.5f}, 0.9f},
        {"turned", "corner.svg", 75, 0.5f, {0, 0, 1, 1}, 0.9f},
        {"turned and flipped", "corner.svg", 75, 2.0f, {0, 1, 1, -1}, 0.9f},
        {"backdrop", "backdrop.svg", 451, 0, {0, 0, 1, 1}, 1},
        {"backdrop turned and flipped", "backdrop.svg", 333.3f, 0.7f, {1, 0, -1, 1}, 1, true},
        {"backdrop flipped", "backdrop.svg", 451, 0, {1, 0, -1, 1}, 1}};
    for (const DrawerTrimCase& t : cases) {
        SCOPED_TRACE(t.name);
        const std::string file = (mDir / t.file).string();
        // `half` canvas units either side of the centre: `half` pixels across (75 scale the ball's
        // picture up from its 64 pixels' bucket).
        DrawCommand sprite = Square({540, 960}, t.half, t.angle);
        sprite.spriteKey = "Test/Trimmed";
        sprite.spriteFile = file;
        sprite.uv = t.uv;
        sprite.color = {1, 1, 1, t.alpha};
        const int calls = mDrawer->Batch().Calls();
        const auto trimmed = WindowFrame(sprite);
        EXPECT_EQ(mDrawer->Batch().Calls() > calls, !t.copied) << "as triangles";
        // The picture is made at the size of the quad's upright bounds.
        const RectF bounds = sprite.Bounds();
        const float w = bounds.w / 2 / std::fabs(t.uv.w), h = bounds.h / 2 / std::fabs(t.uv.h);
        const SdlTextures::Picture kept = mDrawer->Textures().Get(file, w, h);
        // Trimmed, or filled where it is one colour.
        EXPECT_TRUE(kept.rect.w * kept.rect.h < w * h / 2 || (kept.flats && !kept.flats->islands.empty()));
        // The whole picture through the renderer over the whole quad: the copy path for the
        // whole picture, triangles for a part of it.
        const SdlTextures::Picture whole =
            mDrawer->Textures().Get(file, w, h, SdlTextures::Look::Normal, false);
        SDL_SetRenderDrawColor(mWindowRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mWindowRenderer);
        SDL_SetTextureColorMod(whole.texture, 255, 255, 255);
        const auto alpha = static_cast<Uint8>(std::lround(t.alpha * 255));
        SDL_SetTextureAlphaMod(whole.texture, alpha);
        if (std::fabs(t.uv.w) == 1 && std::fabs(t.uv.h) == 1) {
            const float side = t.half;  // canvas units are half pixels
            const SDL_FRect dst{270 - side / 2, 480 - side / 2, side, side};
            const int flip = (t.uv.w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.uv.h < 0 ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(mWindowRenderer, whole.texture, &whole.rect, &dst,
                              std::atan2(std::sin(t.angle), std::cos(t.angle)) * 57.29577951308232, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        } else {
            SDL_SetTextureAlphaMod(whole.texture, 255);
            const float u0 = t.uv.x, v0 = t.uv.y, u1 = t.uv.x + t.uv.w, v1 = t.uv.y + t.uv.h;
            const SDL_FPoint uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            SDL_Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                const SDL_FPoint uv{
                    (static_cast<float>(whole.rect.x) + uvs[k].x * static_cast<float>(whole.rect.w)) /
                        static_cast<float>(whole.textureWidth),
                    (static_cast<float>(whole.rect.y) + uvs[k].y * static_cast<float>(whole.rect.h)) /
                        static_cast<float>(whole.textureHeight)};
                v[k] = {{sprite.corners[k].x / 2, sprite.corners[k].y / 2}, {255, 255, 255, alpha}, uv};
            }
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(mWindowRenderer, whole.texture, v, 4, indices, 6);
        }
        const auto reference = WindowPixels();
        EXPECT_GT(Inked(reference), t.uv.h == 1 ? 300 : 150);
        EXPECT_EQ(PixelsOff(reference, trimmed, 2), 0);
    }
}

TEST_F(SdlDrawerWindowTest, TextQueuedWithTheSpritesDrawsThePixelsItsCopiesDo) {
    const std::string file = WriteSvg("ball.svg", "#30a030");
    DrawCommand label = Label("金币 1234");
    label.hasOutline = true;
    label.runs.push_back({" 坚守", {1, 0.8f, 0.2f, 0.9f}});
    // Sprites and the text's glyphs and pieces share a page: one call for all of them.
    DrawList list;
    list.Add(Sprite(file, {540, 700}));
    list.Add(label);
    list.Add(Sprite(file, {540, 1200}));
    const int before = mDrawer->Batch().Calls();
    mDrawer->Draw(list, mSurface->w, mSurface->h);
    EXPECT_EQ(mDrawer->Batch().Calls() - before, 1);
    WindowPixels();
    const auto queued = WindowFrame(label);
    // The same text copied piece by piece over a cleared frame.
    SdlText copied(mWindowRenderer, mFont, mDrawer->Textures().Atlas());
    mDrawer->Draw(DrawList(), mSurface->w, mSurface->h);
    copied.Draw(label, CanvasFit::For(mSurface->w, mSurface->h));
    const auto reference = WindowPixels();
    EXPECT_GT(Inked(reference), 1000);
    EXPECT_EQ(PixelsOff(reference, queued, 2), 0);
}

TEST_F(SdlDrawerTest, OpaquePictureDrawnOpaqueReplacesWhatIsBelowAndTranslucentOneMixes) {
    const std::string below = WriteSvg("below.svg", "#ff0000");
    const std::string square = (mDir / "square.svg").string();
    std::ofstream(square) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                          << R"(<rect width="64" height="64" fill="#2080c0"/></svg>)";
    DrawCommand over = Sprite(square, {540, 960});
    const auto opaque = Frame({Sprite(below, {540, 960}), over});
    EXPECT_TRUE(mDrawer->Textures().Get(square, 100, 100).opaque);
    EXPECT_FALSE(mDrawer->Textures().Get(below, 100, 100).opaque);
    const Uint32 shown = PixelAt(opaque, {540, 960});
    EXPECT_EQ(Channel(shown, 0), 0x20);
    EXPECT_EQ(Channel(shown, 1), 0x80);
    EXPECT_EQ(Channel(shown, 2), 0xc0);
    over.color.a = 0.5f;
    const Uint32 mixed = PixelAt(Frame({Sprite(below, {540, 960}), over}), {540, 960});
    EXPECT_GT(Channel(mixed, 0), 0x70);  // half the red below
    EXPECT_LT(Channel(mixed, 2), 0x70);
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
        EXPECT_GT(Inked(whole), 200);
        EXPECT_EQ(PixelsOff(whole, glyphs, 24), 0);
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

struct DrawerSoftwarePlaceCase {
    Vector2 centre;
    float half;
};

TEST_F(SdlDrawerTest, PictureWithTransparentMarginsIsPlacedAsItsWholePictureOnTheSoftwareRenderer) {
    // A ticked disc with a transparent margin, drawn scaled from its size bucket at fractional
    // pixels: the software renderer truncates a copy's target to whole pixels, so the picture must
    // go there whole to land where it always did.
    const std::string file = (mDir / "tick.svg").string();
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">)"
        << R"(<circle cx="60" cy="60" r="54" fill="#3A9A4A"/>)"
        << R"(<path d="M30 62 L52 84 L92 38" stroke="#FFFFFF" stroke-width="14" fill="none"/></svg>)";
    const DrawerSoftwarePlaceCase cases[] = {
        {{210, 1000}, 60}, {{540.6f, 960.6f}, 61.7f}, {{701.1f, 801.1f}, 55}};
    for (const DrawerSoftwarePlaceCase& t : cases) {
        SCOPED_TRACE(t.half);
        DrawCommand sprite = Square(t.centre, t.half);
        sprite.spriteKey = "Test/Tick";
        sprite.spriteFile = file;
        const auto drawn = Frame({sprite});
        const SdlTextures::Picture whole =
            mDrawer->Textures().Get(file, t.half, t.half, SdlTextures::Look::Normal, false);
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
        SDL_SetTextureColorMod(whole.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(whole.texture, 255);
        const SDL_FRect dst{(t.centre.x - t.half) / 2, (t.centre.y - t.half) / 2, t.half, t.half};
        SDL_RenderCopyF(mRenderer, whole.texture, &whole.rect, &dst);
        SDL_RenderPresent(mRenderer);
        const auto* pixels = static_cast<const Uint32*>(mSurface->pixels);
        const std::vector<Uint32> reference(pixels, pixels + mSurface->w * mSurface->h);
        EXPECT_GT(Inked(reference), 2000);
        EXPECT_EQ(PixelsOff(reference, drawn, 2), 0);
    }
}
