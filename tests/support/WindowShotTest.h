#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "farm/BreedScene.h"
#include "support/TestWindow.h"

namespace testing_support {

// A screen fixture in a real window over the shipped farm (unless the base builds its own scene):
// frames saved as screenshots under the build folder, probed at the centres of objects, failing on a
// sprite that is not in the catalogue. Skipped without a display.
template <class Base>
class WindowShotTest : public Base {
  protected:
    explicit WindowShotTest(std::string folder, bool withFarm = true)
        : mFolder(std::move(folder)), mWithFarm(withFarm) {}

    void SetUp() override {
        Base::SetUp();
        mBackend = TryCreateTestWindow();
        if (!mBackend) GTEST_SKIP() << "no display";
        mShots = std::filesystem::path(MANTIS_BINARY_DIR) / mFolder;
        std::filesystem::create_directories(mShots);
        if (engine::GameObject* loading =
                this->ui.Find(engine::World::Instance().Find("UIRoot"), "LoadingScreen"))
            loading->SetActive(false);
        if (mWithFarm) engine::Template::Instantiate(BreedScene::kFarmTemplate, nullptr);
        this->Step(30);
    }
    void TearDown() override {
        mBackend.reset();
        Base::TearDown();
    }
    // Saves the frame and reads the pixels at the centres of the objects; every drawn sprite exists.
    std::vector<ScreenPixel> Shoot(const std::string& name,
                                   const std::vector<const engine::GameObject*>& at) {
        this->Step(2);
        const std::string path = (mShots / name).string();
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        std::vector<engine::Vector2> points;
        for (const engine::GameObject* object : at)
            points.push_back(engine::RectTransform::Of(object)->GetCanvasCenter());
        std::vector<ScreenPixel> out = ReadScreenshotPixels(path, points);
        EXPECT_EQ(out.size(), at.size()) << name;
        out.resize(at.size());
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty())
                << name << ": " << c.source << " " << c.spriteKey;
        // A template's atlas picture is looked up before its atlas loads; only a picture its atlas
        // lacks is missing.
        for (const char* missing : {"missing sprite", "图集中未加载到图片"})
            EXPECT_EQ(this->LogCount(missing), 0) << name << ": " << missing;
        return out;
    }
    static bool Near(const ScreenPixel& p, int r, int g, int b) {
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
    std::filesystem::path mShots;

  private:
    std::string mFolder;
    bool mWithFarm;
};

}  // namespace testing_support
