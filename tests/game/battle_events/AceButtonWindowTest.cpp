/*
 * Renders ace buttons through a real window and reads colours back from the saved frame, so it
 * covers what reaches the screen rather than component fields. Each button is instantiated from
 * its prefab, placed side by side with the others and bound to its own hero. The hero's state is
 * changed after binding, and a few updates and engine steps carry that state to the picture. The
 * draw list and the log are checked before the pixels, so a sprite that failed to load shows up by
 * its key. Without a display the test is skipped.
 */
#include <filesystem>
#include <vector>

#include "BattleEventsFixture.h"
#include "battle/BattleRegistration.h"
#include "battle/scenes/BattleSuperSkillComponent.h"
#include "engine/core/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "support/TestWindow.h"

namespace {

using engine::Vector2;

using AceButtonPixel = testing_support::ScreenPixel;

// Each channel may differ by at most 23, which leaves room for blending and edge smoothing. A
// wanted green of 0xD5 (213) accepts 190 to 236.
bool AceButtonNear(const AceButtonPixel& p, int r, int g, int b) {
    return std::abs(p.r - r) < 24 && std::abs(p.g - g) < 24 && std::abs(p.b - b) < 24;
}

// Three heroes' ace buttons in a real window: one ready, one cooling down, one fallen; the frame is
// saved and probed where each state shows.
class AceButtonWindowTest : public BattleEventsFixture {
  protected:
    void SetUp() override {
        BattleEventsFixture::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        // The skip returns from SetUp at once, so mCanvas stays null and the test body does not
        // run. TearDown still runs, and there resetting an empty mBackend does nothing.
        if (!mBackend) GTEST_SKIP() << "no display";
        BattleRegistration::Register();
        mCanvas = engine::World::Instance().GetActiveScene().CreateObject("Canvas");
        mCanvas->AddComponent<engine::Canvas>();
        PutSkill("AceShown", SkillJson("AceShown", R"("ColdTime": 10)"));
    }
    void TearDown() override {
        // The window is released before the base fixture tears the engine down, the reverse of the
        // order in SetUp.
        mBackend.reset();
        BattleEventsFixture::TearDown();
    }
    BattleSuperSkillComponent* Button(const std::string& heroId, float x) {
        engine::GameObject* root =
            engine::Template::Instantiate("UI/Battle/BattleSuperSkillItem.prefab", mCanvas).root;
        EXPECT_TRUE(root);
        if (!root) return nullptr;
        // The offset keeps the buttons apart, so a probe point belongs to one hero alone.
        engine::RectTransform::Of(root)->SetAnchoredPosition({x, 0});
        auto* button = root->GetComponent<BattleSuperSkillComponent>();
        BattleUnitObjectData* hero = Hero(heroId);
        // The ace must be on the hero before Init. All heroes share one skill asset, but each gets
        // its own skill data, so one can cool down while another is ready.
        EXPECT_TRUE(hero->AddSuperSkillById("AceShown"));
        button->Init(hero);
        return button;
    }
    static Vector2 CentreOf(const engine::Component* c) {
        return engine::RectTransform::Of(c->GetGameObject())->GetCanvasCenter();
    }
    std::vector<AceButtonPixel> Shoot(const std::string& path, const std::vector<Vector2>& points) {
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        std::vector<AceButtonPixel> out = testing_support::ReadScreenshotPixels(path, points);
        EXPECT_EQ(out.size(), points.size());
        return out;
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
    engine::GameObject* mCanvas = nullptr;
};

TEST_F(AceButtonWindowTest, ReadyCoolingAndFallenHeroesAreSeen) {
    BattleSuperSkillComponent* ready = Button("H1001", -250);
    BattleSuperSkillComponent* cooling = Button("H1004", 0);
    BattleSuperSkillComponent* fallen = Button("H1006", 250);
    ASSERT_TRUE(ready && cooling && fallen);
    // 7.5 s must read "8" because seconds round up. Ten frames last about 0.17 s, and even 7.33 s
    // would still read "8".
    cooling->mBattleUnitObjectData->mAceSkill->mCooldownTime = 7.5f;
    fallen->mBattleUnitObjectData->mIsDead = true;
    for (int i = 0; i < 10; ++i) {
        for (BattleSuperSkillComponent* b : {ready, cooling, fallen}) b->BattleUpdate(1.0f / 60);
        Step();
    }
    // A command without a sprite key draws no picture and may lack a file; one with a key must
    // have found its file.
    for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
        EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty()) << c.source << " " << c.spriteKey;
    EXPECT_EQ(LogCount("missing sprite"), 0);
    EXPECT_EQ(cooling->mTextCoolDown->text, "8");

    const std::filesystem::path shots = std::filesystem::path(MANTIS_BINARY_DIR) / "ace-button-shots";
    std::filesystem::create_directories(shots);
    const Vector2 r = CentreOf(ready), c = CentreOf(cooling), f = CentreOf(fallen);
    // The order of the points fixes the indices of px: ready ring, ready face, cooling face,
    // cooling ring position, fallen head.
    const auto px = Shoot((shots / "ace_buttons.png").string(),
                          {r + Vector2{0, -78}, r, c + Vector2{0, 25}, c + Vector2{0, -78}, f});
    // The face colour's channels sum to 156 + 204 + 101 = 461, so the shaded face must sum to less
    // than 307.
    constexpr int kFace = 0x9C + 0xCC + 0x65;
    // The first hero is ready: its golden ring round its own head with the green face.
    EXPECT_TRUE(AceButtonNear(px[0], 0xFF, 0xD5, 0x4F)) << px[0].r << "," << px[0].g << "," << px[0].b;
    EXPECT_TRUE(AceButtonNear(px[1], 0x9C, 0xCC, 0x65)) << px[1].r << "," << px[1].g << "," << px[1].b;
    // The cooling hero's face lies under the dark shade, and it has no ring.
    EXPECT_LT(px[2].r + px[2].g + px[2].b, kFace * 2 / 3) << px[2].r << "," << px[2].g << "," << px[2].b;
    // The shade must darken the face without hiding it in pure black.
    EXPECT_GT(px[2].r + px[2].g + px[2].b, 0);
    EXPECT_FALSE(AceButtonNear(px[3], 0xFF, 0xD5, 0x4F));
    // The fallen hero shows its grey head.
    EXPECT_LT(std::abs(px[4].r - px[4].g) + std::abs(px[4].g - px[4].b), 12)
        << px[4].r << "," << px[4].g << "," << px[4].b;
    // Black would also pass as grey, so the head must be brighter than 64 as well.
    EXPECT_GT(px[4].r, 0x40);
}

}  // namespace
