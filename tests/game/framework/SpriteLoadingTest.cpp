/*
 * Checks how a sprite path leads to a picture: the first two segments name an atlas, and the file
 * name picks a sprite inside it. A request whose atlas is not loaded yet is answered during a
 * later Step, while one whose atlas is already there is answered within the call, and many tests
 * rely on that difference. The results reach images and sprite renderers through two UpdateSprite
 * helpers, and the drawing side through SpriteResolver. One fixture builds a small asset folder on
 * disk, the other opens the shipped assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/SpriteResolver.h"
#include "framework/ResourceManager.h"
#include "framework/UnityHelper.h"
#include "support/EngineTest.h"

namespace {

using SpritePtr = ResourceManager::SpritePtr;

// Carries nothing but a size, 96 by 80, which the tests expect back as the sprite's native size.
constexpr const char* kGoldSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="80"/>)";

// An asset folder with the atlas "common_imagebest" (a sprite named with a copy's suffix, and a name
// given twice) and an atlas that is not one.
class SpriteLoadingTest : public testing_support::EngineTest {
  protected:
    // The order matters: the files are written first, the index is built from them, and the
    // catalogue opens that index before anything is loaded.
    void SetUp() override {
        EngineTest::SetUp();
        mRoot = mDataDir + "/assets";
        Put("AssetLabels.json", R"({"labels": {}})");
        // A request for btn_tongyong_anniu must get btn.svg: the "(Clone)" suffix does not count
        // in the comparison, and the first of two equal names wins.
        Put("SpriteAtlas/common_imagebest.spriteatlas", R"json({"sprites": [
            {"name": "btn_tongyong_anniu(Clone)", "file": "SpriteAtlas/common_imagebest/btn.svg"},
            {"name": "btn_tongyong_anniu", "file": "SpriteAtlas/common_imagebest/other.svg"},
            {"name": "gold", "file": "SpriteAtlas/common_imagebest/gold.svg"}]})json");
        Put("SpriteAtlas/common_imagebest/btn.svg", kGoldSvg);
        Put("SpriteAtlas/common_imagebest/other.svg", kGoldSvg);
        Put("SpriteAtlas/common_imagebest/gold.svg", kGoldSvg);
        // The file exists and is indexed but cannot be parsed, unlike an atlas that is missing
        // altogether.
        Put("SpriteAtlas/broken_atlas.spriteatlas", "not an atlas");
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(mRoot));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(mRoot));
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Resources")->AddComponent<ResourceManager>();
        mImageObject = scene.CreateObject("Icon");
        mImageObject->AddComponent<engine::RectTransform>();
        mImage = mImageObject->AddComponent<engine::Image>();
        // The image's own sprite, held apart from overrideSprite, so a test can see which of the
        // two is active.
        mImage->sprite = "own.png";
    }
    void Put(const std::string& key, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(mRoot + "/" + key).parent_path());
        std::ofstream(mRoot + "/" + key) << text;
    }
    // A null sprite is a valid answer meaning absent, so a separate flag tells it from no answer
    // yet.
    struct Answer {
        bool answered = false;
        SpritePtr sprite;
    };
    // The callback shares ownership of the answer, so it can still write there after the test has
    // dropped its own pointer.
    static ResourceManager::Callback<engine::Sprite> Into(std::shared_ptr<Answer> answer) {
        return [answer](SpritePtr sprite) {
            answer->answered = true;
            answer->sprite = std::move(sprite);
        };
    }
    std::shared_ptr<Answer> Load(const std::string& path) {
        auto answer = std::make_shared<Answer>();
        ResourceManager::LoadSprite(path, Into(answer));
        return answer;
    }
    std::string mRoot;
    engine::GameObject* mImageObject = nullptr;
    engine::Image* mImage = nullptr;
};

TEST_F(SpriteLoadingTest, ASpriteComesFromTheAtlasOfItsFirstTwoSegmentsAndThenFromTheCache) {
    auto first = Load("Common/ImageBest/btn_tongyong_anniu.png");
    // The atlas is not loaded yet, so nothing may arrive before the Step.
    EXPECT_FALSE(first->answered);
    Step();
    ASSERT_TRUE(first->answered);
    ASSERT_NE(first->sprite, nullptr);
    EXPECT_EQ(first->sprite->key, "SpriteAtlas/common_imagebest/btn.svg");
    EXPECT_TRUE(LogContains(
        "<color=yellow>加载新资源：Assets/Game/SpriteAtlas/common_imagebest.spriteatlas</color>"));
    EXPECT_TRUE(LogContains("<color=yellow>加载新资源：Common/ImageBest/btn_tongyong_anniu.png</color>"));
    mLog.clear();
    auto again = Load("Common/ImageBest/btn_tongyong_anniu.png");
    // Answered within the call, with the same sprite object and without a new log line: the sprite
    // came from the cache.
    EXPECT_TRUE(again->answered);
    EXPECT_EQ(again->sprite, first->sprite);
    EXPECT_TRUE(mLog.empty());
    // Deeper paths use the same atlas, by their file name.
    auto deeper = Load("Common/IMAGEBEST/Props/Sub/gold.jpg");
    // Neither the upper case of IMAGEBEST nor the .jpg extension matters, and no Step is needed
    // because the atlas is loaded.
    EXPECT_TRUE(deeper->answered);
    ASSERT_NE(deeper->sprite, nullptr);
    EXPECT_EQ(deeper->sprite->name, "gold");
}

TEST_F(SpriteLoadingTest, FailuresAnswerAbsentWithTheirLog) {
    struct Case {
        const char* path;
        const char* log;
        // True when a second request for the same path adds no log line; invalid paths are logged
        // again.
        bool cached;
    };
    // A path needs two folders before the file name, so "Common/btn.png" is invalid. In
    // "../../x/y.png" the first two segments are joined by an underscore to ".._..", which then
    // serves as a plain atlas name and matches none.
    const Case cases[] = {
        {"Common/btn.png", "无效图片路径：Common/btn.png", false},
        {"", "无效图片路径：", false},
        {"Common/ImageBest/nothing.png", "图集中未加载到图片：Common/ImageBest/nothing.png", true},
        {"No/Atlas/x.png", "图集加载失败：SpriteAtlas/no_atlas.spriteatlas", true},
        {"Broken/Atlas/x.png", "图集加载失败：SpriteAtlas/broken_atlas.spriteatlas", true},
        {"../../x/y.png", "图集加载失败：SpriteAtlas/.._...spriteatlas", true},
    };
    for (const Case& c : cases) {
        mLog.clear();
        auto answer = Load(c.path);
        // Gives the atlas requests time to fail; the repeated request further down must be
        // answered without a Step.
        Step();
        ASSERT_TRUE(answer->answered) << c.path;
        EXPECT_EQ(answer->sprite, nullptr) << c.path;
        EXPECT_TRUE(LogContains(c.log)) << c.path;
        mLog.clear();
        EXPECT_TRUE(Load(c.path)->answered) << c.path;
        EXPECT_EQ(mLog.empty(), c.cached) << c.path;
    }
}

TEST_F(SpriteLoadingTest, AFailedAtlasIsRememberedEmptyAndNotLoadedAgain) {
    Load("No/Atlas/a.png");
    Step();
    mLog.clear();
    // A different sprite of the failed atlas: it is answered within the call and logs only the
    // missing sprite, because the atlas is remembered as empty.
    auto other = Load("No/Atlas/b.png");
    EXPECT_TRUE(other->answered);
    EXPECT_EQ(other->sprite, nullptr);
    EXPECT_FALSE(LogContains("图集加载失败"));
    EXPECT_TRUE(LogContains("图集中未加载到图片：No/Atlas/b.png"));
}

TEST_F(SpriteLoadingTest, TwoRequestsBeforeTheAtlasArrivesBothAnswer) {
    auto a = Load("Common/ImageBest/gold.png");
    auto b = Load("Common/ImageBest/btn_tongyong_anniu.png");
    // Both requests wait for the same atlas, and a single Step must answer the two of them.
    Step();
    ASSERT_TRUE(a->answered && b->answered);
    EXPECT_EQ(a->sprite->name, "gold");
    // The suffix is ignored when searching but stays in the sprite's name.
    EXPECT_EQ(b->sprite->name, "btn_tongyong_anniu(Clone)");
}

TEST_F(SpriteLoadingTest, UpdateSpriteOverridesTheImageAndAnAbsentAnswerRestoresItsOwnSprite) {
    ResourceManager::UpdateSprite("Common/ImageBest/gold.png", mImage);
    Step();
    EXPECT_EQ(mImage->overrideSprite, "SpriteAtlas/common_imagebest/gold.svg");
    EXPECT_EQ(mImage->ActiveSprite(), "SpriteAtlas/common_imagebest/gold.svg");
    auto answer = std::make_shared<Answer>();
    // The atlas is loaded by now, so the absent answer comes within the call. It clears the
    // override, and the image falls back to "own.png".
    ResourceManager::UpdateSprite("Common/ImageBest/none.png", mImage, Into(answer));
    EXPECT_TRUE(answer->answered);
    EXPECT_EQ(mImage->overrideSprite, "");
    EXPECT_EQ(mImage->ActiveSprite(), "own.png");
}

TEST_F(SpriteLoadingTest, UpdateSpriteSetsASpriteRenderersSprite) {
    auto* renderer = mImageObject->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = "old";
    ResourceManager::UpdateSprite("Common/ImageBest/gold.png",
                                  engine::Handle<engine::SpriteRenderer>(renderer));
    Step();
    EXPECT_EQ(renderer->sprite, "SpriteAtlas/common_imagebest/gold.svg");
    UnityHelper::UpdateSprite("Common/ImageBest/none.png", engine::Handle<engine::SpriteRenderer>(renderer));
    // A sprite renderer is given the sprite directly, with no override to fall back from, so an
    // absent answer leaves it empty and "old" does not return.
    EXPECT_EQ(renderer->sprite, "");
}

TEST_F(SpriteLoadingTest, UnityHelperSizesTheImageOnlyWhenAskedAndASpriteCame) {
    struct Case {
        const char* path;
        bool native;
        engine::Vector2 size;
    };
    const Case cases[] = {{"Common/ImageBest/gold.png", true, {96, 80}},
                          {"Common/ImageBest/gold.png", false, {10, 10}},
                          {"Common/ImageBest/none.png", true, {10, 10}}};
    for (const Case& c : cases) {
        auto* rect = mImageObject->GetComponent<engine::RectTransform>();
        // Reset on each pass, because the first case leaves the size at 96 by 80 and the other two
        // expect it unchanged.
        rect->sizeDelta = {10, 10};
        auto answer = std::make_shared<Answer>();
        UnityHelper::UpdateSprite(c.path, mImage, c.native, Into(answer));
        Step();
        EXPECT_TRUE(answer->answered) << c.path;
        EXPECT_EQ(rect->sizeDelta.x, c.size.x) << c.path << c.native;
        EXPECT_EQ(rect->sizeDelta.y, c.size.y) << c.path << c.native;
    }
}

TEST_F(SpriteLoadingTest, AnImageDestroyedBeforeItsSpriteArrivesIsLeftAlone) {
    auto direct = std::make_shared<Answer>();
    auto guarded = std::make_shared<Answer>();
    ResourceManager::UpdateSprite("Common/ImageBest/gold.png", mImage, Into(direct));
    UnityHelper::UpdateSprite("Common/ImageBest/gold.png", mImage, true, Into(guarded));
    engine::World::Instance().Destroy(mImageObject);
    Step();
    // The two helpers differ once the image is gone: ResourceManager still runs the callback,
    // UnityHelper drops it.
    EXPECT_TRUE(direct->answered);
    EXPECT_FALSE(guarded->answered);
}

TEST_F(SpriteLoadingTest, UnityHelperLogsAnExceptionInsteadOfThrowing) {
    auto throwing = [](SpritePtr) { throw std::runtime_error("callback failed"); };
    // Loads the sprite beforehand so that the callback runs inside the UpdateSprite call below;
    // otherwise it would throw during a later Step, outside the check.
    Load("Common/ImageBest/gold.png");
    Step();
    EXPECT_NO_THROW(UnityHelper::UpdateSprite("Common/ImageBest/gold.png", mImage, false, throwing));
    EXPECT_TRUE(LogContains("callback failed"));
}

TEST_F(SpriteLoadingTest, ImageKeysOfAtlasSpritesResolveOnceTheAtlasHasArrived) {
    engine::DrawList list;
    // The first attempt finds nothing but starts loading the atlas, which is why a Step alone
    // makes the same key resolve below.
    EXPECT_EQ(engine::SpriteResolver::Resolve("Common/ImageBest/gold.png"), std::nullopt);
    EXPECT_EQ(engine::SpriteResolver::NativeSize("Common/ImageBest/gold.png"), std::nullopt);
    Step();
    EXPECT_EQ(engine::SpriteResolver::Resolve("Common/ImageBest/gold.png"),
              mRoot + "/SpriteAtlas/common_imagebest/gold.svg");
    EXPECT_EQ(engine::SpriteResolver::NativeSize("Common/ImageBest/gold.png"), engine::Vector2(96, 80));
    // Catalogue keys keep resolving by themselves; short keys never reach the atlases.
    EXPECT_EQ(engine::SpriteResolver::Resolve("SpriteAtlas/common_imagebest/btn.svg"),
              mRoot + "/SpriteAtlas/common_imagebest/btn.svg");
    mLog.clear();
    // A key without folders is not passed on as a sprite path, so no invalid-path message may
    // appear.
    EXPECT_EQ(engine::SpriteResolver::Resolve("own.png"), std::nullopt);
    EXPECT_FALSE(LogContains("无效图片路径"));
}

TEST_F(SpriteLoadingTest, APendingSpriteIsAskedForOnceHoweverOftenItIsDrawn) {
    // The delay keeps the atlas loading through all three draws, so a repeated request would show
    // up as a second load in flight.
    engine::AssetLoader::Instance().ScriptLatency(3);
    for (int i = 0; i < 3; ++i) {
        engine::SpriteResolver::Resolve("Common/ImageBest/gold.png");
        Step();
    }
    EXPECT_EQ(engine::AssetLoader::Instance().InFlight(), 1u);
    Step(2);
    EXPECT_TRUE(engine::SpriteResolver::Resolve("Common/ImageBest/gold.png").has_value());
}

}  // namespace

namespace {

// Runs against the shipped asset folder, whose path is a build-time macro. It is opened with the
// index it already has; nothing is written here.
class ShippedAtlasTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
    }
};

TEST_F(ShippedAtlasTest, EveryAtlasReadsAndNamesPicturesOfTheCatalogue) {
    const engine::AssetCatalogue& catalogue = engine::AssetCatalogue::Instance();
    size_t atlases = 0;
    for (const auto& [key, entry] : catalogue.Entries()) {
        if (!key.ends_with(engine::SpriteAtlas::kExtension)) continue;
        ++atlases;
        // Unreadable text is passed on as empty instead of dereferencing an empty optional, and
        // the check below names the atlas if parsing gives nothing.
        auto atlas = engine::SpriteAtlas::FromContent(key, catalogue.ReadText(key).value_or(""));
        ASSERT_NE(atlas, nullptr) << key;
        for (const auto& sprite : atlas->sprites) EXPECT_TRUE(catalogue.Contains(sprite->key)) << sprite->key;
    }
    // Without this the test would pass even if the loop met no atlas.
    EXPECT_GT(atlases, 0u);
}

TEST_F(ShippedAtlasTest, TheCurrencyIconsAndTheCommonButtonResolve) {
    for (const char* path :
         {"Common/ImageRes/Props/Icon_Gold.png", "Common/ImageRes/Props/Icon_Diamond.png",
          "Common/ImageRes/Props/Icon_Exp.png", "Common/ImageRes/Props/gold.png",
          "Common/ImageRes/Props/zuanshi.png", "Common/ImageRes/Props/icon_daoju_jingyan.png",
          "Common/ImageBest/btn_tongyong_anniu.png"}) {
        auto answer = std::make_shared<ResourceManager::SpritePtr>();
        ResourceManager::LoadSprite(path, [answer](ResourceManager::SpritePtr s) { *answer = std::move(s); });
        Step();
        ASSERT_NE(*answer, nullptr) << path;
        // Getting a size shows that the picture itself can be read, beyond being named in its
        // atlas.
        EXPECT_TRUE(engine::SpriteResolver::NativeSize(path).has_value()) << path;
    }
}

}  // namespace
