#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/SaveEnvelope.h"
#include "framework/GameSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::TextAsset;

class ResourceManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mRoot = mDataDir + "/assets";
        Put("AssetLabels.json", R"({"labels": {"preload": ["Common/"]}})");
        for (const char* key : {"Common/a.txt", "Common/b.txt", "Dialog/d.prefab",
                                "Resources/Sound/GetGold.mp3", "plumless", "buckeroo"})
            Put(key, std::string("content of ") + key);
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(mRoot));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(mRoot));
        mManager = engine::World::Instance()
                       .GetActiveScene()
                       .CreateObject("Resources")
                       ->AddComponent<ResourceManager>();
    }
    void Put(const std::string& key, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(mRoot + "/" + key).parent_path());
        std::ofstream(mRoot + "/" + key) << text;
    }
    // Starts a load and returns where its answer lands; `answered` tells whether it came.
    struct Answer {
        bool answered = false;
        std::shared_ptr<TextAsset> asset;
    };
    std::shared_ptr<Answer> Load(const std::string& path) {
        auto answer = std::make_shared<Answer>();
        ResourceManager::LoadResourceAsync<TextAsset>(path, [answer](std::shared_ptr<TextAsset> a) {
            answer->answered = true;
            answer->asset = std::move(a);
        });
        return answer;
    }
    std::string mRoot;
    ResourceManager* mManager = nullptr;
};

TEST_F(ResourceManagerTest, ALoadCompletesLaterAndTheSecondComesFromTheCacheInsideTheCall) {
    auto first = Load("Dialog/d.prefab");
    EXPECT_FALSE(first->answered);
    Step();
    ASSERT_TRUE(first->answered);
    EXPECT_EQ(first->asset->text, "content of Dialog/d.prefab");
    EXPECT_TRUE(LogContains("<color=yellow>加载新资源：Assets/Game/Dialog/d.prefab</color>"));
    mLog.clear();
    auto second = Load("Dialog/d.prefab");
    EXPECT_TRUE(second->answered);
    EXPECT_EQ(second->asset, first->asset);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ResourceManagerTest, AMissingOrFailingAssetIsCachedEmpty) {
    engine::AssetLoader::Instance().ScriptFailure("Common/a.txt");
    for (const char* path : {"Nowhere/x.prefab", "../assets/Common/b.txt", "Common/a.txt"}) {
        auto first = Load(path);
        Step();
        ASSERT_TRUE(first->answered) << path;
        EXPECT_EQ(first->asset, nullptr) << path;
        EXPECT_TRUE(LogContains(std::string("资源加载失败 key：Assets/Game/") + path));
        mLog.clear();
        auto again = Load(path);
        EXPECT_TRUE(again->answered);
        EXPECT_EQ(again->asset, nullptr);
        EXPECT_TRUE(mLog.empty());
    }
}

TEST_F(ResourceManagerTest, ScriptedLatencyAndTheSynchronousSwitch) {
    engine::AssetLoader::Instance().ScriptLatency(3);
    auto slow = Load("Common/a.txt");
    Step(3);
    EXPECT_FALSE(slow->answered);
    Step();
    EXPECT_TRUE(slow->answered);
    GameSettings::Instance().SYNC_LOAD_RES = true;
    EXPECT_TRUE(Load("Common/b.txt")->answered);
}

TEST_F(ResourceManagerTest, KeysWithTheSameChecksumKeepTheirOwnAssets) {
    ASSERT_EQ(engine::SaveEnvelope::Crc32("Assets/Game/plumless"),
              engine::SaveEnvelope::Crc32("Assets/Game/buckeroo"));
    auto a = Load("plumless");
    auto b = Load("buckeroo");
    Step();
    EXPECT_EQ(a->asset->text, "content of plumless");
    EXPECT_EQ(b->asset->text, "content of buckeroo");
    EXPECT_EQ(Load("buckeroo")->asset->text, "content of buckeroo");
}

TEST_F(ResourceManagerTest, TheTaskFormIsFinishedAtOnceWhenCached) {
    auto task = ResourceManager::LoadResourceAsync<TextAsset>("Common/a.txt");
    EXPECT_FALSE(task.IsCompleted());
    Step();
    ASSERT_TRUE(task.IsCompleted());
    auto cached = ResourceManager::LoadResourceAsync<TextAsset>("Common/a.txt");
    ASSERT_TRUE(cached.IsCompleted());
    EXPECT_EQ(cached.Result()->text, "content of Common/a.txt");
}

TEST_F(ResourceManagerTest, TheLabelledPreloadReportsProgressAndFillsTheCache) {
    std::vector<float> progress;
    bool complete = false;
    mManager->StartRoutine(mManager->LoadResourcesByLabels(
        {"preload"}, [&](float p) { progress.push_back(p); }, [&] { complete = true; }));
    EXPECT_TRUE(LogContains("预资源总数：2"));
    Step(3);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_TRUE(complete);
    EXPECT_TRUE(LogContains("预加载：Common/a.txt"));
    EXPECT_EQ(ResourceManager::LoadResourceFromCache<TextAsset>("Common/b.txt")->text,
              "content of Common/b.txt");
    EXPECT_EQ(ResourceManager::LoadResourceFromCache<TextAsset>("Dialog/d.prefab"), nullptr);
    EXPECT_TRUE(LogContains("资源加载失败，请确保资源已加载至缓存：Dialog/d.prefab"));
}

TEST_F(ResourceManagerTest, PreloadingAListCallsBackWhenAllAreIn) {
    using Result = std::map<std::string, std::shared_ptr<TextAsset>>;
    std::optional<Result> result;
    ResourceManager::PreloadLoadResourceAsync<TextAsset>({}, [&](Result r) { result = r; });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->empty());

    result.reset();
    std::vector<float> progress;
    ResourceManager::PreloadLoadResourceAsync<TextAsset>(
        {"Common/a.txt", "Dialog/d.prefab"}, [&](Result r) { result = r; },
        [&](float p) { progress.push_back(p); });
    EXPECT_FALSE(result.has_value());
    Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->size(), 2u);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));

    result.reset();
    ResourceManager::PreloadLoadResourceAsync<TextAsset>({"Dialog/d.prefab"}, [&](Result r) { result = r; });
    EXPECT_TRUE(result.has_value());  // every path cached: inside the call
}

TEST_F(ResourceManagerTest, ResourcesModeLoadsByNameWithoutExtension) {
    GameSettings::Instance().ResLoadMode = Vorn::Settings::RES_LOAD_MODE::Resources;
    auto answer = Load("Sound/GetGold.mp3");
    ASSERT_TRUE(answer->answered);
    EXPECT_EQ(answer->asset->text, "content of Resources/Sound/GetGold.mp3");
    EXPECT_NE(mManager->GetResourceItem("Assets/Game/Resources/Sound/GetGold.mp3"), nullptr);
    EXPECT_EQ(mManager->LoadResourceEditText("Sound/GetGold"), "content of Resources/Sound/GetGold.mp3");
    EXPECT_EQ(mManager->LoadResourceEditText("Sound/None"), "");
    EXPECT_TRUE(LogContains("资源加载失败 key：Sound/None"));
}

}  // namespace
