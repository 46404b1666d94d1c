#include <filesystem>

#include "EggScreenTest.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "farm/BreedScene.h"
#include "support/TestWindow.h"

namespace {

using EggPixel = testing_support::ScreenPixel;

// The egg screens in a real window over the shipped farm, saved as screenshots and probed where the
// egg, the countdown bar and a locked store cell are drawn.
class EggWindowTest : public EggScreenTest {
  protected:
    void SetUp() override {
        EggScreenTest::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        if (!mBackend) GTEST_SKIP() << "no display";
        mShots = std::filesystem::path(MANTIS_BINARY_DIR) / "egg-shots";
        std::filesystem::create_directories(mShots);
        if (engine::GameObject* loading = ui.Find(engine::World::Instance().Find("UIRoot"), "LoadingScreen"))
            loading->SetActive(false);
        engine::Template::Instantiate(BreedScene::kFarmTemplate, nullptr);
        Step(30);
    }
    void TearDown() override {
        mBackend.reset();
        EggScreenTest::TearDown();
    }
    // Saves the frame and reads the pixels at the centres of the objects; every drawn sprite exists.
    std::vector<EggPixel> Shoot(const std::string& name, const std::vector<const engine::GameObject*>& at) {
        Step(2);
        const std::string path = (mShots / name).string();
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        std::vector<engine::Vector2> points;
        for (const engine::GameObject* object : at)
            points.push_back(engine::RectTransform::Of(object)->GetCanvasCenter());
        std::vector<EggPixel> out = testing_support::ReadScreenshotPixels(path, points);
        EXPECT_EQ(out.size(), at.size()) << name;
        out.resize(at.size());
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty())
                << name << ": " << c.source << " " << c.spriteKey;
        // A template's atlas picture is looked up before its atlas loads; only a picture its atlas
        // lacks is missing.
        for (const char* missing : {"missing sprite", "图集中未加载到图片"})
            EXPECT_EQ(LogCount(missing), 0) << name << ": " << missing;
        return out;
    }
    static bool Near(const EggPixel& p, int r, int g, int b) {
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
    std::filesystem::path mShots;
};

TEST_F(EggWindowTest, TheHatchingScreenOverTheFarmShowsBothParentsTheCountdownAndThePrice) {
    MantisEggInfo& egg = LayEgg(0, 1500, "Mantis8", "Mantis16");
    egg.quality = 102;
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    Step(30);
    const auto pixels =
        Shoot("egg_hatching.png", {dialog->mEggIconImg->GetGameObject(), dialog->mDownTimeFillRect.Get()});
    EXPECT_TRUE(Near(pixels[0], 0xA9, 0xD4, 0xF0)) << pixels[0].r << "," << pixels[0].g << "," << pixels[0].b;
    EXPECT_TRUE(Near(pixels[1], 0x8F, 0xD4, 0x5A)) << pixels[1].r << "," << pixels[1].g << "," << pixels[1].b;
    EXPECT_TRUE(ShownOf(dialog->mFatherMantis->mMantisSpine));
    EXPECT_TRUE(ShownOf(dialog->mMotherMantis->mMantisSpine));
    EXPECT_FALSE(TextOf(dialog->mGoldTxt).empty());
}

TEST_F(EggWindowTest, TheStoreShowsItsEggAndTheLockOfALockedPlace) {
    Model().mChapterID = 13;
    Model().mWareHouseEggInfos.push_back(LayEgg(0, 0));
    AutoBreedEggDialog* store = Open<AutoBreedEggDialog>(Constant::AutoBreedEggDialog);
    ASSERT_TRUE(store);
    Step(30);
    const auto pixels = Shoot("egg_store.png", {store->mAutoEggItems[2]->mNoHaveObj.Get(),
                                                store->mAutoEggItems[1]->mHaveObj.Get()});
    EXPECT_TRUE(Near(pixels[0], 0xE0, 0xC0, 0x70)) << pixels[0].r << "," << pixels[0].g << "," << pixels[0].b;
    EXPECT_TRUE(Near(pixels[1], 0xD9, 0xBE, 0x8A) || Near(pixels[1], 0xF7, 0xE6, 0xC0))
        << pixels[1].r << "," << pixels[1].g << "," << pixels[1].b;
}

}  // namespace
