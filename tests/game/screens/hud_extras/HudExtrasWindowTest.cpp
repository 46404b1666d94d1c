#include "HudExtrasTest.h"
#include "engine/ui/Camera.h"
#include "support/WindowShotTest.h"

namespace {

using ExtrasPixel = testing_support::ScreenPixel;

// The statue and the main quest in a real window over the farm the main scene builds, saved as
// screenshots and probed where the slots, the light and the dialog's parts are drawn.
class HudExtrasWindowTest : public testing_support::WindowShotTest<HudExtrasTest> {
  protected:
    HudExtrasWindowTest() : WindowShotTest("hud-extras-shots", false) {}

    // The pixels at world points through the farm camera, in the screenshot just saved.
    std::vector<ExtrasPixel> AtWorld(const std::string& name, const std::vector<engine::Vector3>& points) {
        std::vector<engine::Vector2> canvas;
        for (const engine::Vector3& p : points) canvas.push_back(engine::Camera::Main()->WorldToCanvas(p));
        std::vector<ExtrasPixel> out =
            testing_support::ReadScreenshotPixels((mShots / name).string(), canvas);
        out.resize(points.size());
        return out;
    }
    static engine::Vector3 SlotAt(int slot, float up = 0) {
        engine::Vector3 p =
            StatueItem()->mMantisStatusSpriteRenders.at(slot - 1)->GetGameObject()->GetWorldPosition();
        p.y += up;
        return p;
    }
    static std::string Rgb(const ExtrasPixel& p) {
        return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
    }
    static bool Stone(const ExtrasPixel& p) { return Near(p, 0xA8, 0xA2, 0x94); }
};

TEST_F(HudExtrasWindowTest, TheStatueWithThreeShardsInPlaceAndTheFourthLightingUp) {
    DropShards();
    for (const char* shard : {"Shard_1_1", "Shard_2_2", "Shard_3_3"}) Hold(shard);
    Model().mMainTaskID = "MainTask1";
    Model().mMainTaskTimes = 1;
    Model().mMainTaskStatus = TaskStatus::Completed;
    BuildMain();
    Advance(1);
    Hold("Shard_1_4");
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, std::string("Shard_1_4"));
    Advance(0.28f);
    ASSERT_TRUE(LightShown(4));
    const std::string name = "hud_extras_statue.png";
    Shoot(name, {Quest()->_Progress.Get()});
    const auto p =
        AtWorld(name, {SlotAt(1, 0.2f), SlotAt(2, 0.15f), SlotAt(3), SlotAt(4), SlotAt(4, -0.45f)});
    // The held shards' pictures (the head, the claws' edges, the body) instead of grey stone.
    EXPECT_FALSE(Stone(p[0])) << Rgb(p[0]);
    EXPECT_FALSE(Stone(p[2])) << Rgb(p[2]);
    EXPECT_TRUE(Near(p[0], 0xCF, 0xE8, 0xD2)) << Rgb(p[0]);
    // The fourth slot glows nearly white-yellow, the plinth below it is drawn.
    EXPECT_TRUE(p[3].r > 220 && p[3].g > 200) << Rgb(p[3]);
    EXPECT_TRUE(Near(p[4], 0x8D, 0x80, 0x70) || Near(p[4], 0xB0, 0xA4, 0x90)) << Rgb(p[4]);
    // A quarter into the bar, clear of its progress text.
    engine::RectTransform* fill = engine::RectTransform::Of(Quest()->_Progress.Get());
    const engine::Vector2 quarter = fill->GetCanvasCenter() - engine::Vector2{fill->sizeDelta.x / 4, 0};
    const auto bar = testing_support::ReadScreenshotPixels((mShots / name).string(), {quarter});
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_TRUE(Near(bar[0], 0x8F, 0xD4, 0x5A)) << "the full quest bar: " << Rgb(bar[0]);
}

TEST_F(HudExtrasWindowTest, TheMainQuestDialogOverTheFarm) {
    Model().mMainTaskID = "MainTask1";
    Model().mMainTaskTimes = 0;
    Model().mMainTaskStatus = TaskStatus::Pending;
    BuildMain();
    ASSERT_TRUE(PressHud("MainQuest"));
    auto* dialog =
        dynamic_cast<MainQuestDialog*>(DialogManager::Instance()->GetDialog(Constant::MainQuestDialog));
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->_PropList.size(), 2u);
    Step(10);
    engine::GameObject* root = dialog->GetGameObject();
    const auto p = Shoot("hud_extras_main_quest.png", {dialog->_GoButton.Get(), dialog->_PropList[0].Get(),
                                                       ui.Find(root, "Panel/Bar"), ui.Find(root, "Panel")});
    EXPECT_TRUE(Near(p[0], 0xF6, 0xAD, 0x3B)) << "the go button: " << Rgb(p[0]);
    EXPECT_FALSE(Near(p[1], p[3].r, p[3].g, p[3].b)) << "a reward cell over the panel: " << Rgb(p[1]);
    EXPECT_FALSE(Near(p[2], p[3].r, p[3].g, p[3].b)) << "the empty bar over the panel: " << Rgb(p[2]);
}

}  // namespace
