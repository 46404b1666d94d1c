#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"
#include "support/TestWindow.h"

namespace {

using engine::DrawCommand;
using engine::Vector2;

// The colour at the middle of each projectile picture.
const std::map<std::string, testing_support::ScreenPixel> kProjectileCentres = {
    {"Common/Battle/Prefab/Image/Bullet_Shoot.svg", {0x9B, 0xE1, 0x5D}},
    {"Common/Battle/Prefab/Image/Bullet_Homing.svg", {0x2F, 0xB5, 0x8A}},
    {"Common/Battle/Prefab/Image/Bullet_Twin.svg", {0xF2, 0xC9, 0x4C}},
    {"Common/Battle/Prefab/Image/Bullet_Pierce.svg", {0xFF, 0xFF, 0xFF}},
    {"Common/Battle/Prefab/Image/Bullet_Ball.svg", {0xA3, 0x5B, 0x2A}},
    {"Common/Battle/Prefab/Image/Bullet_Gun.svg", {0xFF, 0xE0, 0x8A}},
};
constexpr const char* kPlayerHpFill = "Scene/BattleScene/Image/tiao_pic_8.png";
constexpr testing_support::ScreenPixel kPlayerHpColour{0x3F, 0xD2, 0x4A};

bool DemoPixelNear(const testing_support::ScreenPixel& p, const testing_support::ScreenPixel& want) {
    return std::abs(p.r - want.r) < 40 && std::abs(p.g - want.g) < 40 && std::abs(p.b - want.b) < 40;
}

Vector2 CentreOf(const DrawCommand& c) {
    return (c.corners[0] + c.corners[2]) * 0.5f;
}

// The battle demonstration in a real window while its shooters fire: the frame is saved and probed
// where the draw list put a projectile and a hurt unit's hp bar.
class BattleDemoWindowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        if (!mBackend) GTEST_SKIP() << "no display";
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        BattleManager::Instance().mBattleSeed = 7;
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName));
    }
    // A player unit's shown hp bar in the last frame, probed near its left end (the fill shrinks
    // towards it); none while no player unit was hurt.
    static std::optional<Vector2> PlayerBar() {
        for (const DrawCommand& c : engine::DrawList::Instance().Commands())
            if (c.spriteKey == kPlayerHpFill && c.color.a > 0.5f && c.Bounds().w > 1)
                return Vector2{c.Bounds().x + c.Bounds().w * 0.2f, c.Bounds().y + c.Bounds().h * 0.5f};
        return std::nullopt;
    }
    void TearDown() override {
        mBackend.reset();
        EngineTest::TearDown();
    }
    // The drawn projectiles of the last frame.
    static std::vector<DrawCommand> Projectiles() {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : engine::DrawList::Instance().Commands())
            if (kProjectileCentres.contains(c.spriteKey)) found.push_back(c);
        return found;
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
};

TEST_F(BattleDemoWindowTest, UnitsProjectilesAndHpBarsAreDrawn) {
    int frame = 0;
    for (; frame < 600 && !(BattleDemo::Instance() && BattleDemo::Instance()->IsSetUp()); ++frame)
        Step(1, 1.0f / 60);
    ASSERT_NE(BattleScene::Instance(), nullptr);
    BattleScene::Instance()->OnClick("Fight");
    for (frame = 0; frame < 900 && (Projectiles().size() < 2 || !PlayerBar()); ++frame) Step(1, 1.0f / 60);
    const std::vector<DrawCommand> projectiles = Projectiles();
    ASSERT_FALSE(projectiles.empty()) << "no projectile drawn in " << frame << " frames";
    int units = 0;
    for (const DrawCommand& c : engine::DrawList::Instance().Commands()) {
        EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty()) << "sprite missing " << c.spriteKey;
        if (c.spriteKey.find("Spine/Mantis") != std::string::npos ||
            c.spriteKey.find("Enemy_Boss") != std::string::npos)
            ++units;
    }
    EXPECT_GT(units, 0);
    const std::optional<Vector2> bar = PlayerBar();
    ASSERT_TRUE(bar) << "no player hp bar drawn";

    const std::filesystem::path shots = std::filesystem::path(MANTIS_BINARY_DIR) / "battle-demo-shots";
    std::filesystem::create_directories(shots);
    const std::string path = (shots / "battle_demo_projectiles.png").string();
    ASSERT_TRUE(mBackend->SaveScreenshot(path));
    std::vector<Vector2> points;
    for (const DrawCommand& c : projectiles) points.push_back(CentreOf(c));
    points.push_back(*bar);
    const auto pixels = testing_support::ReadScreenshotPixels(path, points);
    ASSERT_EQ(pixels.size(), points.size());
    bool projectileSeen = false;
    for (size_t i = 0; i < projectiles.size(); ++i)
        projectileSeen =
            projectileSeen || DemoPixelNear(pixels[i], kProjectileCentres.at(projectiles[i].spriteKey));
    EXPECT_TRUE(projectileSeen) << "none of " << projectiles.size() << " projectiles shows its colour";
    EXPECT_TRUE(DemoPixelNear(pixels.back(), kPlayerHpColour))
        << pixels.back().r << "," << pixels.back().g << "," << pixels.back().b;
}

}  // namespace
