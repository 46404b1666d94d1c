#include "TutorialTest.h"
#include "engine/ui/RectTransform.h"
#include "support/WindowShotTest.h"

namespace {

using TutorialPixel = testing_support::ScreenPixel;

// Tutorial moments of a new game in a real window: the pairing drag and the gold tap, each under
// its shade with the hole over the farm object and the hand.
class TutorialWindowTest : public testing_support::WindowShotTest<TutorialTest> {
  protected:
    TutorialWindowTest() : WindowShotTest("tutorial-shots", false) {}
    void SetUp() override {
        WindowShotTest::SetUp();
        if (IsSkipped()) return;
        StartNewGame();
        BuildMain();
        for (const char* step : {"G1_1", "G1_2", "G101_1"}) {
            ASSERT_TRUE(WaitForStep(step));
            TapDialogue();
        }
    }
    static engine::GameObject* FarmArea(const std::string& name) {
        return engine::World::Instance().Find("BreedScene")->Find("FarmCanvas/GuideAreas/" + name);
    }
    static engine::GameObject* Hand() { return GuideManager::Instance()->mGuideHand->mHandObject.Get(); }
    static std::string Rgb(const TutorialPixel& p) {
        return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
    }
};

TEST_F(TutorialWindowTest, ThePairingDragShowsTheHoleOverTheMantisAndTheHandOnItsWay) {
    ASSERT_TRUE(WaitForStep("G101_2"));
    Advance(0.9f);  // the hole has closed in and the hand is on its way to the partner
    const auto p = Shoot("tutorial_pairing_drag.png", {FarmArea("MoveFrom"), Hand()});
    EXPECT_FALSE(Near(p[0], 0, 0, 0)) << "the mantis in the hole " << Rgb(p[0]);
    EXPECT_TRUE(Near(p[1], 0xFF, 0xE0, 0xC0) || p[1].r > 180) << "the hand " << Rgb(p[1]);
}

TEST_F(TutorialWindowTest, TheGoldTapShowsTheHoleOverTheDroppedCoin) {
    ASSERT_TRUE(WaitForStep("G101_2"));
    ui.Drag(CentreOf(FarmArea("MoveFrom")), CentreOf(FarmArea("MoveTo")), 12);
    ASSERT_TRUE(WaitForStep("G102_1", 60));
    TapDialogue();
    ASSERT_TRUE(WaitForStep("G102_2"));
    Advance(0.6f);
    const auto p = Shoot("tutorial_gold_tap.png", {FarmArea("Gold"), Hand()});
    EXPECT_TRUE(p[0].r > 150 && p[0].g > 100) << "the coin in the hole " << Rgb(p[0]);
}

}  // namespace
