/*
 * Drives the SDL backend from draw commands, or from a small scene, to a screenshot, and compares
 * sampled pixels with colours worked out by hand. Positions are in canvas units, 1080 by 1920 with
 * y downwards, and CanvasFit maps them to window pixels. DrawList and Input are singletons shared
 * between tests, so the SdlBackendTest fixture clears them before a test. Those tests are skipped
 * where no window can be made. The last ones push SDL events and move the test clock to check
 * input, focus, quitting and frame times.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestWindow.h"

#include "engine/anim/Skeleton.h"
#include "engine/backend/sdl/CanvasFit.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/backend/sdl/SvgText.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonRenderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/SpriteResolver.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(CanvasFit, LetterboxesTheCanvasAndMapsBack) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    // The smaller of w/1080 and h/1920 is the scale, and the space left over is split evenly. For
    // 1000x960 that is 0.5, so the canvas is 540 wide and (1000 - 540) / 2 = 230 stays free on
    // either side.
    const Case cases[] = {{540, 960, 0.5f, 0, 0}, {1000, 960, 0.5f, 230, 0}, {540, 1200, 0.5f, 0, 120}};
    for (const Case& c : cases) {
        const CanvasFit fit = CanvasFit::For(c.w, c.h);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_FLOAT_EQ(fit.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(fit.offsetY, c.offsetY);
        const Vector2 p = fit.ToPixels(Vector2{540, 960});
        // Exact equality works because the scale is 0.5 in these cases, which floats divide and
        // multiply without rounding.
        EXPECT_EQ(fit.ToCanvas(p.x, p.y), (Vector2{540, 960}));
    }
}

TEST(SdlTextures, RasterSizesRoundUpToQuarterOctaves) {
    EXPECT_EQ(SdlTextures::Bucket(64), 64);
    // One step up from 64 is 64 * 2^(1/4) = 76.1, rounded up to 77, so 65 and 76 share one raster
    // size. Results are held between 8 and 4096.
    EXPECT_EQ(SdlTextures::Bucket(65), 77);
    EXPECT_EQ(SdlTextures::Bucket(76), 77);
    EXPECT_EQ(SdlTextures::Bucket(1), 8);
    EXPECT_EQ(SdlTextures::Bucket(100000), 4096);
}

using Pixel = testing_support::ScreenPixel;

class FocusProbe : public Component {
  public:
    // Appends rather than overwrites, so a test can tell one notification from several.
    void OnApplicationFocus(bool focus) override { focusChanges.push_back(focus); }
    std::vector<bool> focusChanges;
};

class SdlBackendTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        // A skip in SetUp leaves out the test body but still runs TearDown, which therefore has to
        // cope with a null mBackend.
        if (!mBackend) GTEST_SKIP() << "no display";
        DrawList::Instance().Clear();
        Input::Instance().Clear();
    }
    void TearDown() override {
        // The window goes before the engine state that the base class tears down.
        mBackend.reset();
        DrawList::Instance().Clear();
        EngineTest::TearDown();
    }
    static DrawCommand Quad(RectF r, Color colour) {
        DrawCommand c;
        // Corners run clockwise from the top left. Tests that move a quad by rewriting its corners
        // keep to this order.
        c.corners[0] = {r.x, r.y};
        c.corners[1] = {r.x + r.w, r.y};
        c.corners[2] = {r.x + r.w, r.y + r.h};
        c.corners[3] = {r.x, r.y + r.h};
        c.color = colour;
        return c;
    }
    // The screenshot's pixel at a canvas position.
    std::vector<Pixel> Shoot(const std::vector<Vector2>& canvasPoints) {
        const std::string path = mDataDir + "/shot.png";
        // The same file is overwritten by each call, so only the latest shot remains. EXPECT is
        // used because ASSERT cannot return from a function that yields a value.
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        std::vector<Pixel> out = testing_support::ReadScreenshotPixels(path, canvasPoints);
        EXPECT_EQ(out.size(), canvasPoints.size());
        return out;
    }
    static void ExpectNear(const RectF& actual, const RectF& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.w, expected.w, 1e-3f);
        EXPECT_NEAR(actual.h, expected.h, 1e-3f);
    }
    std::unique_ptr<SdlBackend> mBackend;
};

MATCHER_P3(IsColour, r, g, b, "") {
    // A channel may be off by up to 11, which absorbs rounding such as 127 against 128. Alpha is
    // not compared.
    return std::abs(arg.r - r) < 12 && std::abs(arg.g - g) < 12 && std::abs(arg.b - b) < 12;
}

TEST_F(SdlBackendTest, DrawsQuadsSpritesClipsAndTint) {
    const std::string svg = mDataDir + "/green.svg";
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                       << R"(<rect width="10" height="10" fill="#00ff00"/></svg>)";
    // The canvas is split into quarters: red top left, sprite top right, tinted sprite bottom
    // left, clipped blue bottom right.
    DrawCommand red = Quad({0, 0, 540, 960}, {1, 0, 0, 1});
    DrawCommand sprite = Quad({540, 0, 540, 960}, {1, 1, 1, 1});
    sprite.spriteKey = "Test/Green";
    sprite.spriteFile = svg;
    DrawCommand tinted = sprite;
    tinted.corners[0] = {0, 960};
    tinted.corners[1] = {540, 960};
    tinted.corners[2] = {540, 1920};
    tinted.corners[3] = {0, 1920};
    tinted.color = {0, 0, 1, 1};  // green times blue: black
    DrawCommand clippedBlue = Quad({540, 960, 540, 960}, {0, 0, 1, 1});
    clippedBlue.clipped = true;
    // The clip keeps only x from 540 to 810 of a quad reaching 1080, so the sample at 600 is blue
    // and the one at 1000 shows the background.
    clippedBlue.clip = {540, 960, 270, 960};
    for (auto* c : {&red, &sprite, &tinted, &clippedBlue}) DrawList::Instance().Add(*c);
    const auto px = Shoot({{100, 100}, {800, 100}, {100, 1500}, {600, 1500}, {1000, 1500}});
    EXPECT_THAT(px[0], IsColour(255, 0, 0));
    EXPECT_THAT(px[1], IsColour(0, 255, 0));
    EXPECT_THAT(px[2], IsColour(0, 0, 0));
    EXPECT_THAT(px[3], IsColour(0, 0, 255));
    EXPECT_THAT(px[4], IsColour(0, 0, 0));
}

TEST_F(SdlBackendTest, MaterialEffectsFadeFlashAndInvertSpritesAndSolidQuads) {
    const std::string svg = mDataDir + "/olive.svg";
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                       << R"(<rect width="10" height="10" fill="#806020"/></svg>)";
    struct Case {
        const char* what;
        bool sprite;
        float fade, hitBlend, negative;
        Color hitColor;
        Pixel expected;
    };
    // Negative is applied first, then the flash, then the fade. Red 128 inverts to 255 - 128 =
    // 127; half a flash to 255 gives (128 + 255) / 2 = 191; half a fade over black gives 64. Faded
    // out wins even with the other two effects at full.
    const Case cases[] = {
        {"plain sprite", true, 0, 0, 0, {1, 1, 1, 1}, {128, 96, 32}},
        {"half faded over black", true, 0.5f, 0, 0, {1, 1, 1, 1}, {64, 48, 16}},
        {"faded out", true, 1, 1, 1, {1, 1, 1, 1}, {0, 0, 0}},
        {"full white flash", true, 0, 1, 0, {1, 1, 1, 1}, {255, 255, 255}},
        {"half flash towards red", true, 0, 0.5f, 0, {1, 0, 0, 1}, {191, 48, 16}},
        {"negative", true, 0, 0, 1, {1, 1, 1, 1}, {127, 159, 223}},
        {"flash over the negative", true, 0, 1, 1, {1, 1, 1, 1}, {255, 255, 255}},
        {"solid quad negative", false, 0, 0, 1, {1, 1, 1, 1}, {127, 159, 223}},
        {"solid quad flash", false, 0, 0.5f, 0, {1, 1, 1, 1}, {191, 175, 143}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The quads cover the whole canvas and some are see-through, so a quad left from the case
        // before would show in the result.
        DrawList::Instance().Clear();
        // The solid colour is about the olive of the sprite (0.5 * 255 is 127.5, near 128), which
        // lets both kinds share expected values.
        DrawCommand q =
            Quad({0, 0, 1080, 1920}, c.sprite ? Color{1, 1, 1, 1} : Color{0.5f, 0.375f, 0.125f, 1});
        if (c.sprite) {
            q.spriteKey = "Test/Olive";
            q.spriteFile = svg;
        }
        q.fade = c.fade;
        q.hitBlend = c.hitBlend;
        q.hitColor = c.hitColor;
        q.negative = c.negative;
        DrawList::Instance().Add(q);
        EXPECT_THAT(Shoot({{540, 960}})[0], IsColour(c.expected.r, c.expected.g, c.expected.b));
    }
}

// A battle-like world under the battle camera (z -135): a skeleton (body, then a claw over it), its
// hp bar on a world-space canvas nearer the camera, a sprite nearer still over the bar's end, and
// three sprites with material effects. The shot is kept in the build folder to be looked at.
TEST_F(SdlBackendTest, WorldPassScreenshotDrawsSkeletonsBarsAndEffectsInWorldOrder) {
    const std::map<std::string, std::string> fills{{"ground", "#404040"}, {"body", "#20C040"},
                                                   {"claw", "#2040E0"},   {"cover", "#F0E020"},
                                                   {"olive", "#806020"},  {"bar", "#E02020"}};
    for (const auto& [name, fill] : fills)
        std::ofstream(mDataDir + "/" + name + ".svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")"
            << fill << R"("/></svg>)";
    // The directory is copied into the lambda, so the resolver does not lean on the fixture's
    // member staying alive.
    SpriteResolver::Set([dir = mDataDir](const std::string& key) -> std::optional<std::string> {
        return dir + "/" + key + ".svg";
    });
    Scene& scene = World::Instance().GetActiveScene();
    GameObject* camera = scene.CreateObject("Camera");
    // The camera sits at negative z looking towards positive z, so a smaller z is nearer: ground
    // 10, skeleton 0, bar -1, cover -2.
    camera->GetTransform().localPosition = {0, 0, -135};
    camera->AddComponent<Camera>()->orthographicSize = 5;  // 192 canvas units per world unit
    const auto sprite = [&](const std::string& name, const std::string& key, Vector3 at, Vector2 size) {
        GameObject* o = scene.CreateObject(name);
        o->GetTransform().localPosition = at;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = key;
        r->size = size;
        return r;
    };
    sprite("Ground", "ground", {0, 0, 10}, {6, 10});
    GameObject* mantis = scene.CreateObject("Mantis");
    mantis->GetTransform().localPosition = {-1, 1, 0};
    mantis->AddComponent<SkeletonAnimation>(SkeletonData::Parse(R"({
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "claw", "parent": "body", "x": 60}],
        "slots": [{"name": "shenti", "bone": "body", "attachment": "shenti_1"},
                  {"name": "dao1", "bone": "claw", "attachment": "dao1_1"}],
        "regions": {"shenti_1": {"sprite": "body", "width": 200, "height": 100},
                    "dao1_1": {"sprite": "claw", "width": 40, "height": 160}}})"));
    mantis->AddComponent<SkeletonRenderer>();
    GameObject* bar = mantis->CreateChild("HpBar");
    bar->GetTransform().localPosition = {0, 0, -1};
    // On a world-space canvas sizes are in world units. Centred on the skeleton at (-1, 1), the
    // bar covers x from -2.2 to 0.2 and y from 0.85 to 1.15.
    bar->AddComponent<RectTransform>()->sizeDelta = {2.4f, 0.3f};
    bar->AddComponent<Canvas>()->worldSpace = true;
    GameObject* fill = CreateUiObject(bar, "Fill");
    // Anchors at opposite corners with no extra size stretch the fill over the whole bar.
    RectTransform::Of(fill)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(fill)->sizeDelta = {0, 0};
    fill->AddComponent<Image>()->sprite = "bar";
    // Covers x from 0 to 0.2, so the sample at (0.15, 1) lies in both this sprite and the bar, and
    // only depth decides which colour shows.
    sprite("Cover", "cover", {0.1f, 1, -2}, {0.2f, 0.6f});
    // Just the blend is set here; the expected pixel relies on the hit colour being white by
    // default.
    sprite("Hurt", "olive", {1.2f, -1.5f, 0}, {1.5f, 1.5f})
        ->GetMaterial()
        .SetFloat(Material::kHitEffectBlend, 0.5f);
    sprite("Faded", "olive", {-1.2f, -1.5f, 0}, {1.5f, 1.5f})
        ->GetMaterial()
        .SetFloat(Material::kFadeAmount, 0.5f);
    sprite("Frozen", "olive", {0, -3.5f, 0}, {1, 1})->GetMaterial().SetFloat(Material::kNegativeAmount, 1);
    // No command is added by hand in this test; the DrawList is filled by these frames.
    Step(3);

    // World to canvas: the origin is the canvas centre and y flips. The point (-1.5, 1) becomes
    // (540 - 288, 960 - 192) = (252, 768).
    const auto at = [](float x, float y) { return Vector2{540 + x * 192, 960 - y * 192}; };
    const auto px = Shoot({at(2.5f, 3), at(-1.5f, 1.3f), at(-0.4f, 1.6f), at(-0.4f, 1), at(-1.5f, 1),
                           at(0.15f, 1), at(1.2f, -1.5f), at(-1.2f, -1.5f), at(0, -3.5f)});
    const std::string kept = std::string(MANTIS_BINARY_DIR) + "/test-shots";
    std::filesystem::create_directories(kept);
    // Without overwrite_existing, copy_file would throw on the second run, when the picture is
    // already there.
    std::filesystem::copy_file(mDataDir + "/shot.png", kept + "/world-pass.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_THAT(px[0], IsColour(64, 64, 64));     // the far ground behind everything
    EXPECT_THAT(px[1], IsColour(32, 192, 64));    // the skeleton's body
    EXPECT_THAT(px[2], IsColour(32, 64, 224));    // its claw, the later slot, over the body
    EXPECT_THAT(px[3], IsColour(224, 32, 32));    // the bar, nearer, over the claw
    EXPECT_THAT(px[4], IsColour(224, 32, 32));    // and over the body
    EXPECT_THAT(px[5], IsColour(240, 224, 32));   // the nearest sprite over the bar's end
    EXPECT_THAT(px[6], IsColour(191, 175, 143));  // half a white flash
    // Midway between olive and ground: (128 + 64) / 2 = 96, (96 + 64) / 2 = 80, (32 + 64) / 2 =
    // 48.
    EXPECT_THAT(px[7], IsColour(96, 80, 48));     // half faded over the ground
    EXPECT_THAT(px[8], IsColour(127, 159, 223));  // negative
    EXPECT_EQ(LogCount("missing sprite"), 0);
}

TEST_F(SdlBackendTest, TheWindowShowsAnObjectWhereItsLastDrawnPlaceSays) {
    GameObject* canvas = World::Instance().GetActiveScene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* view = CreateUiObject(canvas, "View");
    // Centred on the canvas, the mask covers x from 240 to 840 and y from 660 to 1260.
    RectTransform::Of(view)->sizeDelta = {600, 600};
    view->AddComponent<Mask>()->showMaskGraphic = false;
    GameObject* panel = CreateUiObject(view, "Panel");
    RectTransform::Of(panel)->sizeDelta = {400, 200};
    RectTransform::Of(panel)->SetAnchoredPosition({300, 0});  // its right half is masked out
    panel->AddComponent<Image>()->color = {1, 0, 0, 1};
    Step();
    // Moved after the frame: the window still shows the frame, as the drawn place does.
    RectTransform::Of(panel)->SetAnchoredPosition({-300, 300});
    // Brings the layout up to date without drawing a frame, so GetCanvasCenter gives the new place
    // while LastDrawnRect must still give the old one.
    RectTransform::Of(panel)->ForceUpdate();
    const std::optional<RectF> drawn = LastDrawnRect(panel);
    ASSERT_TRUE(drawn);
    // The panel was drawn from x 640 to 1040, and the mask cuts it at 840, leaving 200 of its 400
    // units.
    ExpectNear(*drawn, {640, 860, 200, 200});
    const Vector2 centre{drawn->x + drawn->w / 2, drawn->y + drawn->h / 2};
    const auto px =
        Shoot({centre, {drawn->x + drawn->w + 20, centre.y}, RectTransform::Of(panel)->GetCanvasCenter()});
    EXPECT_THAT(px[0], IsColour(255, 0, 0));
    EXPECT_THAT(px[1], IsColour(0, 0, 0)) << "outside the mask";
    EXPECT_THAT(px[2], IsColour(0, 0, 0)) << "where it is now but was not drawn";
}

TEST_F(SdlBackendTest, FixedFrameTimeIgnoresTheClock) {
    // The fixture's window is closed before another backend is created with its own options.
    mBackend.reset();
    SdlOptions options;
    options.hidden = true;
    options.software = true;
    options.fixedFrameSeconds = 1.0f / 60;
    mBackend = SdlBackend::TryCreate(options);
    ASSERT_NE(mBackend, nullptr);
    // Measured by the clock, these steps would give different times, the 5000 ms one being cut to
    // 0.25 s; with a fixed frame time they all read 1/60.
    for (int ms : {0, 5000, 1}) {
        mClock->AdvanceMs(ms);
        EXPECT_FLOAT_EQ(mBackend->FrameDelta(), 1.0f / 60);
    }
}

TEST_F(SdlBackendTest, MissingSpriteIsATintedBoxLoggedOnce) {
    DrawCommand missing = Quad({100, 100, 400, 400}, {1, 1, 1, 1});
    missing.spriteKey = "Atlas/NotThere";
    missing.source = "Root/Icon";
    DrawList::Instance().Add(missing);
    // The first point is just inside the box's left edge, at x 110 of 100 to 500, and the second
    // is outside it.
    const auto px = Shoot({{110, 480}, {700, 700}});
    // Loose bounds: the box only has to be clearly reddish or purple, not one exact shade.
    EXPECT_GT(px[0].r, 100);
    EXPECT_GT(px[0].b, 60);
    EXPECT_LT(px[0].g, 100);
    EXPECT_THAT(px[1], IsColour(0, 0, 0));
    // Draws the same list once more, so the count below shows that a repeated miss is not logged
    // again.
    mBackend->DrawFrame();
    EXPECT_EQ(LogCount("missing sprite Atlas/NotThere"), 1);
}

TEST_F(SdlBackendTest, DrawsChineseTextAndMeshes) {
    DrawCommand text = Quad({0, 0, 1080, 400}, {1, 1, 1, 1});
    text.kind = DrawCommand::Kind::Text;
    // Two runs in one command, white then yellow, so the pixel counts can tell whether each run
    // kept its own colour.
    text.runs = {{"螳螂", {1, 1, 1, 1}}, {"农场", {1, 1, 0, 1}}};
    text.fontSize = 200;
    text.hasOutline = true;
    DrawCommand mesh;
    mesh.kind = DrawCommand::Kind::Mesh;
    // A triangle pointing down. At y 1850 it is only about 60 units wide around x 540, so the
    // sample at (50, 1850) falls outside.
    mesh.vertices = {
        {{0, 1000}, {1, 0, 0, 1}, {}}, {{1080, 1000}, {1, 0, 0, 1}, {}}, {{540, 1900}, {1, 0, 0, 1}, {}}};
    mesh.indices = {0, 1, 2};
    DrawList::Instance().Add(text);
    DrawList::Instance().Add(mesh);
    const std::string path = mDataDir + "/text.png";
    ASSERT_TRUE(mBackend->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // Converting fixes the byte order at R, G, B, A, whatever format the PNG loads as; the loop
    // below indexes bytes on that basis.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int lit = 0, yellow = 0;
    // Scans only the rows of the text quad, the top 400 of 1920 canvas units. Pixels are counted
    // rather than sampled, because where the strokes fall depends on the font.
    for (int y = 0; y < s->h * 400 / 1920; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // Blue separates the runs: white has it above 200, yellow below 60.
            lit += p[0] > 200 && p[2] > 200;
            yellow += p[0] > 200 && p[1] > 200 && p[2] < 60;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(lit, 200);
    EXPECT_GT(yellow, 200);
    const auto px = Shoot({{540, 1300}, {50, 1850}});
    EXPECT_THAT(px[0], IsColour(255, 0, 0));
    EXPECT_THAT(px[1], IsColour(0, 0, 0));
}

// A shipped sprite drawn 800 canvas units wide at (40, 400): its text is drawn in the text's
// colour over the shape, and the shape shows beside it.
struct SpriteTextCase {
    const char* file;
    float textLeft, textTop, textRight, textBottom;  // SVG units: inside the glyphs' box
    Vector2 beside;                                  // SVG units: shape without text
    Pixel shape;
};

TEST_F(SdlBackendTest, SvgSpritesShowTheirTexts) {
    const std::vector<SpriteTextCase> cases = {
        {"SpriteAtlas/common_imageres/MantisQuality/txt_tongyong_pinzhi102.svg",
         12,
         10,
         28,
         20,
         {6, 15},
         {0x2f, 0x80, 0xed}},
        {"SpriteAtlas/common_imageres/Props/Icon_Shard_3_2.svg",
         22,
         34,
         68,
         54,
         {45, 20},
         {0x9b, 0x51, 0xe0}},
    };
    for (const SpriteTextCase& c : cases) {
        SCOPED_TRACE(c.file);
        DrawList::Instance().Clear();
        const std::string file = std::string(MANTIS_ASSET_DIR) + "/" + c.file;
        std::stringstream svg;
        svg << std::ifstream(file).rdbuf();
        const SvgText document = SvgText::Parse(svg.str());
        // Only the first text is compared further down, so a file with several would not be fully
        // checked.
        ASSERT_EQ(document.Items().size(), 1u);
        // The width is the divisor of the scale on the next line.
        ASSERT_GT(document.Width(), 0);
        const float scale = 800 / document.Width();
        const auto at = [&](float x, float y) { return Vector2{40 + x * scale, 400 + y * scale}; };
        DrawCommand sprite = Quad({40, 400, 800, document.Height() * scale}, {1, 1, 1, 1});
        sprite.spriteKey = c.file;
        sprite.spriteFile = file;
        DrawList::Instance().Add(sprite);
        // Point 0 is the bare shape. The rest is a grid of half-unit steps over the text box, both
        // ends included: 33 by 21 = 693 points for the first case.
        std::vector<Vector2> points{at(c.beside.x, c.beside.y)};
        for (float y = c.textTop; y <= c.textBottom; y += 0.5f)
            for (float x = c.textLeft; x <= c.textRight; x += 0.5f) points.push_back(at(x, y));
        const auto px = Shoot(points);
        ASSERT_EQ(px.size(), points.size());
        EXPECT_THAT(px[0], IsColour(c.shape.r, c.shape.g, c.shape.b));
        const SvgText::Item& text = document.Items()[0];
        // Starts at the second pixel, since the first belongs to the shape sample; the share below
        // divides by one less for the same reason.
        const long inText = std::count_if(px.begin() + 1, px.end(), [&](const Pixel& p) {
            return std::abs(p.r - text.r) < 12 && std::abs(p.g - text.g) < 12 && std::abs(p.b - text.b) < 12;
        });
        const double share = static_cast<double>(inText) / static_cast<double>(px.size() - 1);
        // Glyph strokes fill only part of their box. Too small a share means text that is absent
        // or in another colour, too large a share a solid block.
        EXPECT_GT(share, 0.15) << "the text's colour is missing where its glyphs are";
        EXPECT_LT(share, 0.8) << "the text's box is filled, not written";
    }
}

TEST_F(SdlBackendTest, SvgTextsTooLargeOrOutsideAreLeftOutAndTheRestDrawn) {
    const std::string svg = mDataDir + "/texts.svg";
    // Two red texts have an absurd size or position and must vanish without taking the valid white
    // one with them. That one is a block character, which fills its cell, so a single sample can
    // find it.
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                       << R"(<rect width="10" height="10" fill="#0000ff"/>)"
                       << R"(<text x="5" y="5" font-size="1e30" fill="#ff0000">W</text>)"
                       << R"(<text x="-1e30" y="1e30" font-size="5" fill="#ff0000">W</text>)"
                       << R"(<text x="5" y="7" font-size="4" text-anchor="middle" fill="#ffffff">)"
                       << "\xe2\x96\x88</text></svg>";  // a full block
    DrawCommand sprite = Quad({0, 0, 1080, 1080}, {1, 1, 1, 1});
    sprite.spriteKey = "Test/Texts";
    sprite.spriteFile = svg;
    DrawList::Instance().Add(sprite);
    // One SVG unit is 108 canvas units, so (540, 600) is about (5, 5.6), within the block above
    // its baseline at 7. The other two points hit only the blue rectangle.
    const auto px = Shoot({{540, 600}, {540, 100}, {60, 1000}});
    EXPECT_THAT(px[0], IsColour(255, 255, 255));
    EXPECT_THAT(px[1], IsColour(0, 0, 255));
    EXPECT_THAT(px[2], IsColour(0, 0, 255));
}

TEST_F(SdlBackendTest, MouseIsATouchInCanvasUnitsAndQuitEndsTheLoop) {
    GameObject* object = World::Instance().GetActiveScene().CreateObject("Probe");
    auto* probe = object->AddComponent<FocusProbe>();
    int windowW = 0, windowH = 0;
    SDL_Window* window = SDL_RenderGetWindow(mBackend->Renderer());
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;  // not pressed: no touch
    // SDL reports the mouse in window coordinates, so positions are taken from the window's size,
    // not the canvas.
    e.motion.x = windowW / 4;
    e.motion.y = windowH / 4;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = windowW / 2;
    e.button.y = windowH / 4;
    SDL_PushEvent(&e);
    // Only the type changes: the release reuses the button and position of the press.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    // One call handles the four queued events. The motion without a button leaves nothing behind,
    // so exactly a press and a release can be polled, in that order.
    EXPECT_TRUE(mBackend->BeginFrame());
    PointerEvent down, up, none;
    ASSERT_TRUE(Input::Instance().Poll(down));
    ASSERT_TRUE(Input::Instance().Poll(up));
    EXPECT_FALSE(Input::Instance().Poll(none));
    EXPECT_EQ(down.type, PointerEvent::Type::Down);
    EXPECT_EQ(up.type, PointerEvent::Type::Up);
    const CanvasFit fit = CanvasFit::For(windowW, windowH);
    // The tolerance allows for whole window pixels: at a scale of 0.5 one pixel is already 2
    // canvas units.
    EXPECT_NEAR(down.position.x, fit.ToCanvas(static_cast<float>(windowW / 2), 0).x, 2.5f);
    EXPECT_NEAR(down.position.y, fit.ToCanvas(0, static_cast<float>(windowH / 4)).y, 2.5f);
    // A single entry, false: the loss of focus reached the component once.
    EXPECT_EQ(probe->focusChanges, (std::vector<bool>{false}));
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // False is the signal for the caller's loop to stop.
    EXPECT_FALSE(mBackend->BeginFrame());
}

TEST_F(SdlBackendTest, FrameDeltaComesFromTheClockAndIsBounded) {
    // There is no earlier frame to measure from, so a nominal 1/60 is returned. Later calls
    // measure from the call before, which makes the order here matter.
    EXPECT_FLOAT_EQ(mBackend->FrameDelta(), 1.0f / 60);  // first frame
    mClock->AdvanceMs(20);
    EXPECT_NEAR(mBackend->FrameDelta(), 0.02f, 1e-4f);
    mClock->AdvanceMs(5000);
    // Five seconds are cut to 0.25, so a long stall does not reach the game as one huge step.
    EXPECT_FLOAT_EQ(mBackend->FrameDelta(), 0.25f);
}

}  // namespace
