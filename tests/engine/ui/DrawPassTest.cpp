/*
 * Builds small object trees, runs frames with Step and inspects the resulting draw commands: their
 * order, rectangles, colours, clipping, sprite files, meshes and text runs. Commands are looked up
 * by the object's path, such as Canvas/Panel/Child, and a null result means that nothing was drawn
 * for it. Expected rectangles are in canvas units on a 1080 x 1920 canvas centred on (540, 960),
 * with y growing downwards. A change to the tree reaches the commands at the next Step, so a test
 * that reads them has to step first. The last tests also follow LastDrawnRect, which reports where
 * the latest frame placed an object.
 */
#include <fstream>
#include <map>

#include "UiTestBase.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/SpriteResolver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

class DrawPassTest : public UiTestBase {
  protected:
    // White by default, so that the alpha of a command shows just the fading applied by canvas
    // groups.
    Image* AddImage(GameObject* o, Color c = {1, 1, 1, 1}) {
        auto* image = o->AddComponent<Image>();
        image->color = c;
        return image;
    }
};

TEST_F(DrawPassTest, DrawsParentsFirstAndTheLastChildOnTop) {
    GameObject* a = Place(mCanvas, "A", {0, 0}, {100, 100});
    GameObject* b = Place(mCanvas, "B", {0, 0}, {100, 100});
    GameObject* a1 = Place(a, "A1", {0, 0}, {10, 10});
    GameObject* hidden = Place(b, "Hidden", {0, 0}, {10, 10});
    for (GameObject* o : {a, b, a1, hidden}) AddImage(o);
    hidden->SetActive(false);
    Step();
    EXPECT_EQ(DrawnSources(), (std::vector<std::string>{"Canvas/A", "Canvas/A/A1", "Canvas/B"}));
    // Being first among its siblings puts B at the back, so its command now comes before A and the
    // whole subtree of A. Hidden stays out in both frames because it is inactive.
    b->SetAsFirstSibling();
    Step();
    EXPECT_EQ(DrawnSources(), (std::vector<std::string>{"Canvas/B", "Canvas/A", "Canvas/A/A1"}));
}

TEST_F(DrawPassTest, WorldSpritesDrawBeforeTheUiAndCanvasesBySortingOrder) {
    Scene& scene = World::Instance().GetActiveScene();
    GameObject* camera = scene.CreateObject("Camera");
    camera->AddComponent<Camera>()->orthographicSize = 10;
    GameObject* mantis = scene.CreateObject("Mantis");
    mantis->GetTransform().localPosition = {2, 1, 0};
    auto* sprite = mantis->AddComponent<SpriteRenderer>();
    sprite->size = {1, 2};
    GameObject* top = scene.CreateObject("Top");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    AddImage(Place(top, "Over", {0, 0}, {10, 10}));
    AddImage(Place(mCanvas, "Under", {0, 0}, {10, 10}));
    Step();
    EXPECT_EQ(DrawnSources(), (std::vector<std::string>{"Mantis", "Canvas/Under", "Top/Over"}));
    // 96 canvas units per world unit; the sprite is centred on (2, 1).
    ExpectRect(Command("Mantis")->Bounds(), {540 + 192 - 48, 960 - 96 - 96, 96, 192});
}

TEST_F(DrawPassTest, ColourIsFadedByEveryCanvasGroupAbove) {
    GameObject* panel = Place(mCanvas, "Panel", {0, 0}, {100, 100});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Place(panel, "Inner", {0, 0}, {50, 50});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(inner, {1, 0, 0, 0.8f});
    Step();
    // The image's own alpha is multiplied by both groups, the one on the same object included: 0.8
    // x 0.5 x 0.5 = 0.2.
    EXPECT_NEAR(Command("Canvas/Panel/Inner")->color.a, 0.2f, 1e-6f);
}

TEST_F(DrawPassTest, SpritesResolveThroughTheCatalogueAndAMissingOneIsLoggedOnce) {
    AssetCatalogue::Instance().Add({"UI/Coin.png", "UI/Coin.png", {}});
    auto* known = AddImage(Place(mCanvas, "Known", {0, 0}, {10, 10}));
    known->sprite = "UI/Coin.png";
    AddImage(Place(mCanvas, "Missing", {0, 0}, {10, 10}))->sprite = "UI/Nothing.png";
    // Three frames ask for the missing sprite three times, yet the log line below must appear
    // once.
    Step(3);
    EXPECT_EQ(Command("Canvas/Known")->spriteFile, AssetCatalogue::Instance().Root() + "/UI/Coin.png");
    EXPECT_EQ(Command("Canvas/Missing")->spriteKey, "UI/Nothing.png");
    EXPECT_EQ(Command("Canvas/Missing")->spriteFile, "");
    EXPECT_EQ(LogCount("sprite missing: UI/Nothing.png"), 1);

    // A resolver set here takes over from the catalogue. The key that failed in earlier frames
    // must resolve in the next one, so a failure may not be remembered for good.
    SpriteResolver::Set([](const std::string& key) -> std::optional<std::string> { return "/atlas/" + key; });
    Step();
    EXPECT_EQ(Command("Canvas/Missing")->spriteFile, "/atlas/UI/Nothing.png");
}

TEST_F(DrawPassTest, AFoundSpriteIsLookedUpOnceUntilTheCatalogueChangesOrTheKeyIsForgotten) {
    std::map<std::string, int> asked;
    SpriteResolver::Set([&asked](const std::string& key) -> std::optional<std::string> {
        ++asked[key];
        if (key == "UI/Nothing.png") return std::nullopt;
        // The lookup count is made part of the file name, so the path in a command tells which
        // lookup it came from: Coin.png2 is the result of the second one.
        return "/atlas/" + key + std::to_string(asked[key]);
    });
    AddImage(Place(mCanvas, "Known", {0, 0}, {10, 10}))->sprite = "UI/Coin.png";
    AddImage(Place(mCanvas, "Missing", {0, 0}, {10, 10}))->sprite = "UI/Nothing.png";
    Step(3);
    EXPECT_EQ(Command("Canvas/Known")->spriteFile, "/atlas/UI/Coin.png1");
    EXPECT_EQ(asked["UI/Coin.png"], 1);
    EXPECT_EQ(asked["UI/Nothing.png"], 3);  // a sprite still loading may arrive
    // Forgetting the key drops its remembered path, and the next frame asks the resolver a second
    // time.
    SpriteResolver::Forget("UI/Coin.png");
    Step();
    EXPECT_EQ(Command("Canvas/Known")->spriteFile, "/atlas/UI/Coin.png2");
    // The new entry has nothing to do with the coin, but a change to the catalogue makes
    // remembered paths stale as a whole, hence the third lookup.
    AssetCatalogue::Instance().Add({"UI/Other.png", "UI/Other.png", {}});
    Step();
    EXPECT_EQ(Command("Canvas/Known")->spriteFile, "/atlas/UI/Coin.png3");
    // A direct call shares the remembered result with the draw pass; a fresh lookup would have
    // ended in 4.
    EXPECT_EQ(SpriteResolver::Resolve("UI/Coin.png"), "/atlas/UI/Coin.png3");
}

TEST_F(DrawPassTest, ComponentsAddedOrDestroyedBetweenFramesAreDrawnAsTheyAre) {
    GameObject* panel = Place(mCanvas, "Panel", {0, 0}, {100, 100});
    AddImage(panel);
    GameObject* child = Place(panel, "Child", {200, 0}, {10, 10});
    AddImage(child);
    Step();
    // The child's centre is 200 units right of the panel's, well outside its 100 x 100 rectangle,
    // so it is the mask added next that makes the difference.
    EXPECT_FALSE(Command("Canvas/Panel/Child")->clipped);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    panel->AddComponent<Mask>();
    // A second image on the same object gives a second command with the same source path, which is
    // why Child is listed twice below.
    AddImage(child, {1, 0, 0, 1});
    Step();
    EXPECT_EQ(DrawnSources(),
              (std::vector<std::string>{"Canvas/Panel", "Canvas/Panel/Child", "Canvas/Panel/Child"}));
    EXPECT_NEAR(Command("Canvas/Panel")->color.a, 0.5f, 1e-6f);
    // A child wholly outside the mask still gets its command. It is marked as clipped, not dropped
    // from the list.
    EXPECT_TRUE(Command("Canvas/Panel/Child")->clipped);
    // Destroying single components must undo their effect by the next frame: the fade, the
    // clipping and the extra image all go, while the objects themselves stay.
    World::Instance().Destroy(group);
    World::Instance().Destroy(panel->GetComponent<Mask>());
    World::Instance().Destroy(child->GetComponents<Image>().back());
    Step();
    EXPECT_EQ(DrawnSources(), (std::vector<std::string>{"Canvas/Panel", "Canvas/Panel/Child"}));
    EXPECT_NEAR(Command("Canvas/Panel")->color.a, 1.0f, 1e-6f);
    EXPECT_FALSE(Command("Canvas/Panel/Child")->clipped);
}

TEST_F(DrawPassTest, NativeSizeComesFromTheSpriteFile) {
    const std::string file = mDataDir + "/Egg.svg";
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                           "height=\"32\" viewBox=\"0 0 64 32\"></svg>";
    // Any key leads to the one file written above, so the sprite needs no catalogue entry.
    SpriteResolver::Set([file](const std::string&) -> std::optional<std::string> { return file; });
    GameObject* o = Place(mCanvas, "Egg", {0, 0}, {10, 10});
    auto* image = AddImage(o);
    image->sprite = "Egg";
    // The size is read from the file straight away; no frame has run yet in this test.
    image->SetNativeSize();
    EXPECT_EQ(RectTransform::Of(o)->sizeDelta, (Vector2{64, 32}));

    // In a square of 100 x 100 the 2:1 sprite keeps its full width and gets half the height,
    // centred: 960 - 25 = 935.
    RectTransform::Of(o)->sizeDelta = {100, 100};
    image->preserveAspect = true;
    Step();
    ExpectRect(Command("Canvas/Egg")->Bounds(), {490, 935, 100, 50});
}

TEST_F(DrawPassTest, NativeSizeReadsPngHeadersAndSvgViewBoxes) {
    // The length of 24 has to be given because the data holds zero bytes, at which a plain C
    // string would end. Width and height are the last two big-endian words: 00 00 01 00 is 256 and
    // 00 00 00 80 is 128.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x00\0\0\0\x80", 24);
    const std::pair<std::string, std::optional<Vector2>> cases[] = {
        {png, Vector2{256, 128}},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 48 24.5\">", Vector2{48, 24.5f}},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0,10,20\">", Vector2{10, 20}},
        {"not an image", std::nullopt},
    };
    int n = 0;
    for (const auto& [bytes, expected] : cases) {
        // Each case has its own key and file, so that a size or path remembered for one cannot
        // answer for the next.
        const std::string key = "Sprite" + std::to_string(n++);
        // Binary mode keeps the line-end bytes of the PNG signature unchanged on platforms that
        // translate them in text mode.
        std::ofstream(mDataDir + "/" + key, std::ios::binary) << bytes;
        AssetCatalogue::Instance().Add({key, key, {}});
        SpriteResolver::Set(
            [this](const std::string& k) -> std::optional<std::string> { return mDataDir + "/" + k; });
        EXPECT_EQ(SpriteResolver::NativeSize(key), expected) << key;
    }
}

// One way to fill with what it should draw: bounds is the visible rectangle in canvas units, uv
// the matching part of the sprite as fractions of its size.
struct FillCase {
    Image::FillMethod method;
    int origin;
    RectF bounds, uv;
};

TEST_F(DrawPassTest, LinearFillShowsPartOfTheSprite) {
    // The full bar covers 490 to 590 across and 910 to 1010 down, so a quarter is 25 units. Origin
    // 0 fills from the left or the bottom, origin 1 from the right or the top: the right quarter
    // starts at 590 - 25 = 565. The uv is cut by the same share, which crops the sprite instead of
    // squeezing it.
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, {490, 910, 25, 100}, {0, 0, 0.25f, 1}},
        {Image::FillMethod::Horizontal, 1, {565, 910, 25, 100}, {0.75f, 0, 0.25f, 1}},
        {Image::FillMethod::Vertical, 0, {490, 985, 100, 25}, {0, 0.75f, 1, 0.25f}},
        {Image::FillMethod::Vertical, 1, {490, 910, 100, 25}, {0, 0, 1, 0.25f}},
    };
    auto* image = AddImage(Place(mCanvas, "Bar", {0, 0}, {100, 100}));
    image->type = Image::Type::Filled;
    image->SetFillAmount(0.25f);
    for (const FillCase& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        Step();
        ExpectRect(Command("Canvas/Bar")->Bounds(), c.bounds);
        ExpectRect(Command("Canvas/Bar")->uv, c.uv);
    }
    // An empty fill gives no command at all, not one with a zero-size rectangle.
    image->SetFillAmount(0);
    Step();
    EXPECT_EQ(Command("Canvas/Bar"), nullptr);
}

TEST_F(DrawPassTest, RadialFillIsAFanOverTheSweptPart) {
    auto* image = AddImage(Place(mCanvas, "Clock", {0, 0}, {100, 100}));
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = 2;  // from the top, clockwise
    image->SetFillAmount(0.5f);
    Step();
    const DrawCommand* c = Command("Canvas/Clock");
    ASSERT_EQ(c->kind, DrawCommand::Kind::Mesh);
    // centre, top middle, top-right and bottom-right corners, bottom middle
    ASSERT_EQ(c->vertices.size(), 5u);
    const Vector2 expected[] = {{540, 960}, {540, 910}, {590, 910}, {590, 1010}, {540, 1010}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(c->vertices[i].position.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(c->vertices[i].position.y, expected[i].y, 1e-3f) << i;
    }
    // Vertex 0, the centre, is shared by all three triangles. Half a turn from the top passes two
    // corners, so the rim has four points: the start, the two corners and the end.
    EXPECT_EQ(c->indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
}

TEST_F(DrawPassTest, TextCarriesItsRunsSizeAlignmentAndOutline) {
    GameObject* o = Place(mCanvas, "Label", {0, 0}, {300, 60});
    auto* text = o->AddComponent<Text>();
    text->text = "获得<color=#FF0000>100</color>金币";
    text->fontSize = 40;
    text->alignment = TextAlign::MiddleCenter;
    text->outline = true;
    o->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Step();
    const DrawCommand* c = Command("Canvas/Label");
    ASSERT_EQ(c->kind, DrawCommand::Kind::Text);
    // The colour tag splits the string into the text before it, the 100 inside it and the text
    // after it; the tags themselves are not part of a run.
    ASSERT_EQ(c->runs.size(), 3u);
    EXPECT_EQ(c->runs[1].text, "100");
    // The group's alpha reaches colours set by markup too: the opaque red of the tag comes out at
    // 0.5, as does the outline below.
    EXPECT_EQ(c->runs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(c->fontSize, 40);
    EXPECT_EQ(c->align, TextAlign::MiddleCenter);
    EXPECT_TRUE(c->hasOutline);
    EXPECT_EQ(c->outlineColor.a, 0.5f);
}

TEST_F(DrawPassTest, AMaskClipsItsChildrenButNotItself) {
    GameObject* view = Place(mCanvas, "View", {0, 0}, {200, 200});
    view->AddComponent<Mask>();
    AddImage(view);
    AddImage(Place(view, "Cell", {150, 0}, {100, 100}));
    Step();
    EXPECT_FALSE(Command("Canvas/View")->clipped);
    EXPECT_TRUE(Command("Canvas/View/Cell")->clipped);
    // The clip is the mask's own rectangle, 200 x 200 around (540, 960), not its overlap with the
    // cell.
    ExpectRect(Command("Canvas/View/Cell")->clip, {440, 860, 200, 200});
    // This hides the image on the mask's own object, so View no longer has a command.
    view->GetComponent<Mask>()->showMaskGraphic = false;
    Step();
    EXPECT_EQ(Command("Canvas/View"), nullptr);
}

TEST_F(DrawPassTest, EachObjectKeepsWhereTheLastFrameDrewItUntilTheNextFrame) {
    GameObject* button = Place(mCanvas, "Button", {100, 0}, {200, 100});
    GameObject* bare = Place(button, "Bare", {0, 0}, {0, 0});  // no graphic, no size: still placed
    AddImage(button);
    EXPECT_FALSE(LastDrawnRect(button)) << "made since the last frame";
    Step();
    // The centre is 540 + 100 = 640, and half the width back from it gives 540.
    ExpectRect(*LastDrawnRect(button), {540, 910, 200, 100});
    ExpectRect(*LastDrawnRect(bare), {640, 960, 0, 0});
    // Moved and laid out again, it is still where the frame showed it until the next frame.
    RectTransform::Of(button)->SetAnchoredPosition({-100, 0});
    RectTransform::Of(button)->ForceUpdate();
    ExpectRect(*LastDrawnRect(button), {540, 910, 200, 100});
    Step();
    ExpectRect(*LastDrawnRect(button), {340, 910, 200, 100});
    button->SetActive(false);
    Step();
    EXPECT_FALSE(LastDrawnRect(button));
    // The child was never switched off itself; it loses its place because its parent is inactive.
    EXPECT_FALSE(LastDrawnRect(bare));
    button->SetActive(true);
    Step();
    // After a frame that drew the button again, destroying it must remove its place at once,
    // without waiting for a Step.
    World::Instance().Destroy(button);
    EXPECT_FALSE(LastDrawnRect(button)) << "destroyed";
    EXPECT_FALSE(LastDrawnRect(nullptr));
}

TEST_F(DrawPassTest, TheDrawnPlaceIsThePartInsideTheMasksAndNoneOutside) {
    GameObject* view = Place(mCanvas, "View", {0, 0}, {200, 200});
    // With its graphic off the mask draws nothing, but it still clips and still has a place of its
    // own.
    view->AddComponent<Mask>()->showMaskGraphic = false;
    GameObject* half = Place(view, "Half", {100, 0}, {100, 100});
    GameObject* out = Place(view, "Out", {300, 0}, {100, 100});
    GameObject* inner = Place(out, "Inner", {0, 0}, {20, 20});
    Step();
    ExpectRect(*LastDrawnRect(view), {440, 860, 200, 200});
    // Half spans 590 to 690 and the mask ends at 640, which leaves a width of 50. Out starts at
    // 790, beyond the mask, and takes Inner with it.
    ExpectRect(*LastDrawnRect(half), {590, 910, 50, 100});
    EXPECT_FALSE(LastDrawnRect(out));
    EXPECT_FALSE(LastDrawnRect(inner));
}

TEST_F(DrawPassTest, NothingIsDrawnWhenTheDrawPhaseIsLeftOutOrOnAWorldCanvas) {
    GameObject* shown = Place(mCanvas, "Shown", {0, 0}, {100, 100});
    GameObject* world = World::Instance().GetActiveScene().CreateObject("Board");
    world->AddComponent<Canvas>()->worldSpace = true;
    GameObject* sign = Place(world, "Sign", {0, 0}, {10, 10});
    Step();
    ASSERT_TRUE(LastDrawnRect(shown));
    EXPECT_FALSE(LastDrawnRect(sign)) << "world canvases are not in canvas units";
    const uint64_t passes = UiSystem::DrawPassCount();
    UiSystem::SetDrawing(false);
    Step();
    UiSystem::SetDrawing(true);
    // The pass is counted even with drawing off, yet the place from the earlier frame is gone: a
    // frame that draws nothing does not keep old places alive.
    EXPECT_EQ(UiSystem::DrawPassCount(), passes + 1);
    EXPECT_FALSE(LastDrawnRect(shown));
}

class Triangle : public MeshGraphic {
  protected:
    // Counts its calls so that the test can tell a rebuilt mesh from a reused one. Positions are
    // relative to the object with y up, so {0, 100} ends at y = 960 - 100 = 860 on the canvas.
    void OnPopulateMesh(UiMesh& mesh) override {
        ++mBuilds;
        mesh.vertices = {{{0, 0}, {1, 0, 0, 1}, {0, 0}},
                         {{100, 0}, {0, 1, 0, 1}, {1, 0}},
                         {{0, 100}, {0, 0, 1, 1}, {0, 1}}};
        mesh.indices = {0, 1, 2};
    }

  public:
    int mBuilds = 0;
};

TEST_F(DrawPassTest, AMeshGraphicIsRebuiltOnlyWhenDirty) {
    auto* mesh = Place(mCanvas, "Radar", {0, 0}, {200, 200})->AddComponent<Triangle>();
    // The first frame builds the mesh, because a new graphic starts dirty; the second reuses it.
    Step(2);
    EXPECT_EQ(mesh->mBuilds, 1);
    const DrawCommand* c = Command("Canvas/Radar");
    ASSERT_EQ(c->vertices.size(), 3u);
    EXPECT_EQ(c->vertices[1].position, (Vector2{640, 960}));
    EXPECT_EQ(c->vertices[2].position, (Vector2{540, 860}));
    EXPECT_EQ(c->vertices[2].color, (Color{0, 0, 1, 1}));
    mesh->SetVerticesDirty();
    Step();
    EXPECT_EQ(mesh->mBuilds, 2);
}

}  // namespace
