/*
 * Runs a two-step guide from a JSON template in an SDL window and judges it by pixels read back
 * from screenshots. The fixture opens the window and prepares the output folder; the test then
 * starts the template, steps frames until the views have settled, and calls Shoot, which works on
 * the frame drawn last. Frames must therefore be stepped after each change and before each shot.
 */
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "GuideTestBase.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/DrawList.h"
#include "support/TestWindow.h"

namespace {

using engine::Vector2;

using Pixel = testing_support::ScreenPixel;

// The guide's views in a real window: a click step (a round hole over a button, the hand, a tip at
// the top) of a step template, then its dialogue step, each saved as a screenshot and probed.
class GuideWindowTest : public guide_test::GuideTestBase {
  protected:
    void SetUp() override {
        GuideTestBase::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        // Skipping here keeps the test body from running, but TearDown still runs, and resetting
        // the empty mBackend does nothing.
        if (!mBackend) GTEST_SKIP() << "no display";
        mShots = std::filesystem::path(MANTIS_BINARY_DIR) / "guide-shots";
        std::filesystem::create_directories(mShots);
    }
    void TearDown() override {
        // The window is released first, in the reverse order of SetUp, while the state of the base
        // class still exists.
        mBackend.reset();
        GuideTestBase::TearDown();
    }
    // Saves the frame drawn last and reads the pixels at canvas points.
    std::vector<Pixel> Shoot(const std::string& name, const std::vector<Vector2>& points) {
        const std::string path = (mShots / name).string();
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        std::vector<Pixel> out = testing_support::ReadScreenshotPixels(path, points);
        EXPECT_EQ(out.size(), points.size());
        return out;
    }
    // Every sprite drawn resolved to a file.
    void ExpectNoMissingSprite() {
        // A command with an empty key uses no sprite and is allowed. The log check also covers
        // sprites missed in earlier frames.
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty()) << c.source << " " << c.spriteKey;
        EXPECT_EQ(LogCount("missing sprite"), 0);
    }
    // The root fills its parent through anchors 0 to 1 with no extra size, and gives the plain
    // background colour that the probes expect. A braced list of pairs that start with a string
    // becomes a JSON object, so arrays of objects need one more pair of braces.
    static nlohmann::json Fixture() {
        return {{"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                {"components",
                 {{{"class", "Image"}, {"color", "#B5D99C"}},
                  {{"class", "GuideCtrl"},
                   {"mGuideList",
                    {{{"mGuideID", "T10_1"},
                      {"mGuideType", 0},
                      {"mGuideShape", 0},
                      {"mGuideTipsPosition", 0},
                      {"mClickImage", "Feed"},
                      {"mIsMaskBlack", true},
                      {"mHandAngle", 20}},
                     {{"mGuideID", "T10_2"}, {"mGuideType", 2}, {"mIsMaskBlack", true}}}}}}},
                {"children",
                 {{{"name", "Feed"},
                   {"rect", {{"position", {0, -200}}, {"size", {260, 110}}}},
                   {"components", {{{"class", "Image"}, {"color", "#E8663D"}}, {{"class", "Button"}}}}}}}};
    }
    std::unique_ptr<engine::SdlBackend> mBackend;
    std::filesystem::path mShots;
};

// Each channel may be off by up to 15, which absorbs rounding in blending: 0xB5 is 181, so 166 to
// 196 pass.
bool Near(const Pixel& p, int r, int g, int b) {
    return std::abs(p.r - r) < 16 && std::abs(p.g - g) < 16 && std::abs(p.b - b) < 16;
}

TEST_F(GuideWindowTest, ClickAndDialogueStepsAreSeen) {
    RowOf("T10_1").Tip = "点击喂食按钮，给螳螂喂点吃的";
    RowOf("T10_2").Tip = "吃饱的螳螂长得更快哦！";
    AddAsset("Test/GuideFixture.prefab", Fixture());
    engine::GameObject* fixture = engine::Template::Instantiate("Test/GuideFixture.prefab", mCanvas).root;
    ASSERT_NE(fixture, nullptr);
    // Index 0 puts the fixture behind its siblings, so the guide draws over it.
    fixture->SetSiblingIndex(0);
    // 90 frames give the hole time to shrink onto the button. Its radius is then about half of the
    // button's 260 units, so a point 110 left of the centre still lies inside.
    Step(90);
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    ExpectNoMissingSprite();
    engine::GameObject* feed = fixture->Find("Feed");
    const Vector2 button = CentreOf(feed) + Vector2{-110, 0};  // inside the hole, clear of the hand
    const Vector2 tip = CentreOf(View("Tip/Box"));
    const auto click = Shoot("click_step.png", {button, {60, 1860}, tip});
    EXPECT_TRUE(Near(click[0], 0xE8, 0x66, 0x3D)) << click[0].r << "," << click[0].g << "," << click[0].b;
    // A black shade of alpha 0.6 leaves 4/10 of the background: 181, 217, 156 become 72, 86, 62.
    // The point near the lower left corner is well outside the hole.
    EXPECT_TRUE(Near(click[1], 0xB5 * 4 / 10, 0xD9 * 4 / 10, 0x9C * 4 / 10))
        << click[1].r << "," << click[1].g << "," << click[1].b;
    EXPECT_LT(tip.y, 960 - 0.25f * 1920);  // the tip sits at the top

    ui.Tap(CentreOf(feed));
    Step(40);
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Guide().GetCurGuideItem()->mGuideID, "T10_2");
    ExpectNoMissingSprite();
    const auto dialogue = Shoot("dialogue_step.png", {{60, 1860}, CentreOf(View("Dialogue/Box"))});
    // The shade of the dialogue step leaves half of the background, 90, 108, 78, and so differs
    // from that of the click step.
    EXPECT_TRUE(Near(dialogue[0], 0xB5 / 2, 0xD9 / 2, 0x9C / 2))
        << dialogue[0].r << "," << dialogue[0].g << "," << dialogue[0].b;
    EXPECT_FALSE(Near(dialogue[1], 0xB5 / 2, 0xD9 / 2, 0x9C / 2));  // the box is drawn over the shade
}

}  // namespace
