#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/effects/BattleEffectObjectData.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "support/TestWindow.h"

namespace {

using engine::DrawCommand;
using engine::Vector2;

// The colour at the middle of each projectile picture as the window draws it (the pierce's thin
// white core is finer than a pixel there: its fill shows).
const std::map<std::string, testing_support::ScreenPixel> kProjectileCentres = {
    {"Common/Battle/Prefab/Image/Bullet_Shoot.svg", {0x9B, 0xE1, 0x5D}},
    {"Common/Battle/Prefab/Image/Bullet_Homing.svg", {0x2F, 0xB5, 0x8A}},
    {"Common/Battle/Prefab/Image/Bullet_Twin.svg", {0xF2, 0xC9, 0x4C}},
    {"Common/Battle/Prefab/Image/Bullet_Pierce.svg", {0x8E, 0xC9, 0xFF}},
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
        BattleDemo::DemoLevel() = BattleDemo::kDemoLevel;
        BattleDemo::ChosenLineUp().reset();
        EngineTest::TearDown();
    }
    // Opens the demonstration and starts the fight once its battle scene is set up.
    void OpenAndFight() {
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName));
        for (int frame = 0; frame < 600 && !(BattleDemo::Instance() && BattleDemo::Instance()->IsSetUp());
             ++frame)
            Step(1, 1.0f / 60);
        ASSERT_NE(BattleScene::Instance(), nullptr);
        BattleScene::Instance()->OnClick("Fight");
    }
    // The fight-start banner is still up (it covers the middle of the field).
    static bool FightStartShown() {
        for (BattleBaseObjectData* object : BattleManager::Instance().GetBattleObjectList()) {
            const auto* effect = dynamic_cast<const BattleEffectObjectData*>(object);
            if (effect && effect->mIsActive && effect->mEffectId == "FightStart") return true;
        }
        return false;
    }
    // The drawn pictures of the last frame that pass the filter.
    template <typename Filter>
    static std::vector<DrawCommand> Drawn(Filter&& filter) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : engine::DrawList::Instance().Commands())
            if (filter(c.spriteKey)) found.push_back(c);
        return found;
    }
    // The projectiles drawn on the screen (1080 x 1920 canvas units).
    static std::vector<DrawCommand> Projectiles() {
        std::vector<DrawCommand> shown;
        for (const DrawCommand& c :
             Drawn([](const std::string& key) { return kProjectileCentres.contains(key); })) {
            const Vector2 centre = CentreOf(c);
            if (centre.x >= 0 && centre.x < 1080 && centre.y >= 0 && centre.y < 1920) shown.push_back(c);
        }
        return shown;
    }
    static void ExpectNoSpriteMissing() {
        for (const DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty()) << "sprite missing " << c.spriteKey;
    }
    // The frame saved under the build's screenshot folder; its path.
    std::string Save(const char* name) const {
        const std::filesystem::path shots = std::filesystem::path(MANTIS_BINARY_DIR) / "battle-demo-shots";
        std::filesystem::create_directories(shots);
        const std::string path = (shots / name).string();
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        return path;
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
};

TEST_F(BattleDemoWindowTest, UnitsProjectilesAndHpBarsAreDrawn) {
    OpenAndFight();
    int frame = 0;
    for (; frame < 900 && (Projectiles().size() < 2 || !PlayerBar() || FightStartShown()); ++frame)
        Step(1, 1.0f / 60);
    const std::vector<DrawCommand> projectiles = Projectiles();
    ASSERT_FALSE(projectiles.empty()) << "no projectile drawn in " << frame << " frames";
    ExpectNoSpriteMissing();
    int units = 0;
    for (const DrawCommand& c : engine::DrawList::Instance().Commands()) {
        if (c.spriteKey.find("Spine/Mantis") != std::string::npos ||
            c.spriteKey.find("Enemy_Boss") != std::string::npos)
            ++units;
    }
    EXPECT_GT(units, 0);
    const std::optional<Vector2> bar = PlayerBar();
    ASSERT_TRUE(bar) << "no player hp bar drawn";

    const std::string path = Save("battle_demo_projectiles.png");
    std::vector<Vector2> points;
    for (const DrawCommand& c : projectiles) points.push_back(CentreOf(c));
    points.push_back(*bar);
    const auto pixels = testing_support::ReadScreenshotPixels(path, points);
    ASSERT_EQ(pixels.size(), points.size());
    bool projectileSeen = false;
    for (size_t i = 0; i < projectiles.size(); ++i)
        projectileSeen =
            projectileSeen || DemoPixelNear(pixels[i], kProjectileCentres.at(projectiles[i].spriteKey));
    std::string shown;
    for (size_t i = 0; i < projectiles.size(); ++i)
        shown += " " + projectiles[i].spriteKey + " at " + std::to_string(points[i].x) + "," +
                 std::to_string(points[i].y) + ": " + std::to_string(pixels[i].r) + "," +
                 std::to_string(pixels[i].g) + "," + std::to_string(pixels[i].b);
    EXPECT_TRUE(projectileSeen) << "none of " << projectiles.size()
                                << " projectiles shows its colour:" << shown;
    EXPECT_TRUE(DemoPixelNear(pixels.back(), kPlayerHpColour))
        << pixels.back().r << "," << pixels.back().g << "," << pixels.back().b;
}

// The talent line-up on a level long enough for the storm hero's ace to come off its first
// cool-down, until its bolts fall: the frame is probed across a drawn bolt.
TEST_F(BattleDemoWindowTest, TheStormHerosBoltsAreSeen) {
    constexpr const char* kBoltSprite = "Common/Battle/Prefab/Image/Bullet_Thunder.svg";
    constexpr testing_support::ScreenPixel kBoltYellow{0xFF, 0xF0, 0x4A};
    constexpr int kProbes = 7;
    testing_support::UseShippedTables();
    BattleDemo::DemoLevel() = 18;
    BattleDemo::ChosenLineUp() = BattleDemo::TalentLineUp();
    OpenAndFight();
    const auto bolts = [kBoltSprite] {
        return Drawn([kBoltSprite](const std::string& key) { return key == kBoltSprite; });
    };
    int frame = 0;
    for (; frame < 1800 && bolts().size() < 3; ++frame) Step(1, 1.0f / 60);
    const std::vector<DrawCommand> drawn = bolts();
    ASSERT_GE(drawn.size(), 3u) << "no storm drawn in " << frame << " frames";
    ExpectNoSpriteMissing();
    const std::string path = Save("battle_demo_storm.png");
    std::vector<Vector2> points;
    const auto box = drawn.front().Bounds();
    for (int i = 1; i <= kProbes; ++i)
        for (int j = 1; j <= kProbes; ++j)
            points.push_back({box.x + box.w * static_cast<float>(i) / (kProbes + 1),
                              box.y + box.h * static_cast<float>(j) / (kProbes + 1)});
    const auto pixels = testing_support::ReadScreenshotPixels(path, points);
    ASSERT_EQ(pixels.size(), points.size());
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [&](const auto& p) {
        return DemoPixelNear(p, kBoltYellow);
    })) << "the bolt's yellow is not on screen";
}

}  // namespace
