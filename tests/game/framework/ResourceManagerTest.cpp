/*
 * Exercises ResourceManager against a small asset tree that each test writes into its own data
 * folder, indexes and opens as the catalogue. Single loads are followed from request to answer:
 * later on a first load, inside the call once the result is cached, with failures cached as well.
 * The boot preload runs as a routine stepped frame by frame, so the tests can count how many loads
 * land in each frame. Most tests use the default load mode; those for Resources mode switch
 * GameSettings first, and the preload list comes from a JSON settings file.
 */
#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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
        // The label names a key prefix, so "preload" covers Common/a.txt and Common/b.txt but
        // neither the Dialog nor the Resources files.
        Put("AssetLabels.json", R"({"labels": {"preload": ["Common/"]}})");
        for (const char* key : {"Common/a.txt", "Common/b.txt", "Dialog/d.prefab",
                                "Resources/Sound/GetGold.mp3", "plumless", "buckeroo"})
            Put(key, std::string("content of ") + key);
        // The index is written from the files on disk and the catalogue is opened on the result,
        // so the files have to be put first. Adding files later needs both calls again, as in
        // UsePreloadList.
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
        // The callback and the caller share ownership of the answer, so a load that finishes after
        // the caller has let go still writes to a live object.
        auto answer = std::make_shared<Answer>();
        ResourceManager::LoadResourceAsync<TextAsset>(path, [answer](std::shared_ptr<TextAsset> a) {
            answer->answered = true;
            answer->asset = std::move(a);
        });
        return answer;
    }
    // Resources mode with a preload list of these entries ([path, label] pairs), re-indexed.
    void UsePreloadList(const std::vector<std::pair<std::string, std::string>>& entries) {
        GameSettings::Instance().ResLoadMode = Vorn::Settings::RES_LOAD_MODE::Resources;
        nlohmann::json list = nlohmann::json::array();
        // A list of two strings becomes a JSON array, giving entries such as ["P/0.txt",
        // "Preload"], while the nested braces in the next statement give an object with the single
        // key mResourcesList.
        for (const auto& [path, label] : entries) list.push_back({path, label});
        Put("Resources/ResourcesSettingsObject.json", nlohmann::json{{"mResourcesList", list}}.dump());
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(mRoot));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(mRoot));
    }
    // A preload list of n assets "P/<i>.txt", each present among the resources.
    void UsePresentAssets(size_t n) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (size_t i = 0; i < n; ++i) {
            const std::string path = "P/" + std::to_string(i) + ".txt";
            Put("Resources/" + path, "asset " + std::to_string(i));
            entries.emplace_back(path, "Preload");
        }
        UsePreloadList(entries);
    }
    // Runs the boot preload to its end: the progress reported in each frame, the first frame being
    // the routine's start; `onProgress` runs at every report.
    std::vector<std::vector<float>> PreloadByFrame(std::function<void(float)> onProgress = nullptr) {
        // Starts with one entry because StartRoutine runs the routine up to its first wait inside
        // the call, and reports made there belong to frame 0.
        std::vector<std::vector<float>> frames(1);
        bool complete = false;
        mManager->StartRoutine(mManager->LoadResourcesByLabels(
            {"preload"},
            [&](float p) {
                frames.back().push_back(p);
                if (onProgress) onProgress(p);
            },
            [&] { complete = true; }));
        // A new entry is opened before each step so that reports land in the frame that made them.
        // The guard ends a preload that never completes after 200 steps, and the expectation below
        // then fails instead of the test hanging.
        for (int guard = 0; !complete && guard < 200; ++guard) {
            frames.emplace_back();
            Step();
        }
        EXPECT_TRUE(complete);
        return frames;
    }
    static std::vector<size_t> Counts(const std::vector<std::vector<float>>& frames) {
        std::vector<size_t> counts;
        for (const auto& frame : frames) counts.push_back(frame.size());
        return counts;
    }
    std::string mRoot;
    ResourceManager* mManager = nullptr;
};

// Frame counts: `first` loads, then `later` loads in each of `laterFrames` frames, then `last`.
std::vector<size_t> Frames(size_t first, size_t later, size_t laterFrames, std::vector<size_t> last) {
    // Frames(2, 1, 28, {0}) gives 2, then twenty-eight times 1, then 0: thirty loads over thirty
    // frames, and one more frame that only completes.
    std::vector<size_t> counts{first};
    counts.insert(counts.end(), laterFrames, later);
    counts.insert(counts.end(), last.begin(), last.end());
    return counts;
}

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
    // An empty log shows that the second request started no new load, since a new one writes the
    // yellow line checked above.
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ResourceManagerTest, RequestsForAKeyInFlightShareOneLoadAndAnswerInOrder) {
    // The latency keeps the first load pending while the other two requests arrive. They must join
    // it, which is why one load is in flight for three callbacks and all three receive the same
    // object.
    engine::AssetLoader::Instance().ScriptLatency(2);
    std::vector<int> order;
    std::vector<std::shared_ptr<TextAsset>> assets;
    for (int i = 0; i < 3; ++i)
        ResourceManager::LoadResourceAsync<TextAsset>("Common/a.txt", [&, i](std::shared_ptr<TextAsset> a) {
            order.push_back(i);
            assets.push_back(std::move(a));
        });
    EXPECT_EQ(engine::AssetLoader::Instance().InFlight(), 1u);
    Step(3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    ASSERT_NE(assets[0], nullptr);
    EXPECT_EQ(assets[1], assets[0]);
    EXPECT_EQ(assets[2], assets[0]);
    EXPECT_EQ(engine::AssetLoader::Instance().InFlight(), 0u);
}

TEST_F(ResourceManagerTest, AMissingOrFailingAssetIsCachedEmpty) {
    engine::AssetLoader::Instance().ScriptFailure("Common/a.txt");
    // Three ways to fail: a key that is not in the catalogue, a path that would reach an existing
    // file on disk by way of "..", and a listed asset whose load is scripted to fail. The null
    // result is cached like an asset, so the repeated request answers inside the call and logs
    // nothing.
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
    // A latency of 3 means three steps pass without an answer and the fourth delivers it.
    Step(3);
    EXPECT_FALSE(slow->answered);
    Step();
    EXPECT_TRUE(slow->answered);
    GameSettings::Instance().SYNC_LOAD_RES = true;
    // The scripted latency is still 3 here, yet the synchronous switch makes the answer arrive
    // inside the call.
    EXPECT_TRUE(Load("Common/b.txt")->answered);
}

TEST_F(ResourceManagerTest, KeysWithTheSameChecksumKeepTheirOwnAssets) {
    // Precondition of the test: both full keys have the same CRC-32. A cache that told keys apart
    // by checksum alone would hand out the first asset for the second key.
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
    // The task is pending until a frame has run; the cached request further down returns a task
    // that can be read without stepping.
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
    // This asset exists in the catalogue but lies outside the label. Reading from the cache never
    // starts a load, so the result is null and the log names the path.
    EXPECT_EQ(ResourceManager::LoadResourceFromCache<TextAsset>("Dialog/d.prefab"), nullptr);
    EXPECT_TRUE(LogContains("资源加载失败，请确保资源已加载至缓存：Dialog/d.prefab"));
}

TEST_F(ResourceManagerTest, PreloadingAListCallsBackWhenAllAreIn) {
    using Result = std::map<std::string, std::shared_ptr<TextAsset>>;
    std::optional<Result> result;
    // With nothing to wait for, the callback runs inside the call and receives an empty map; a
    // caller waiting on it would otherwise never continue.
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
    // A single load in Resources mode caches under the full path with its extension, whereas the
    // list preload stores its items without one, as "Assets/Game/Resources/A/first".
    EXPECT_NE(mManager->GetResourceItem("Assets/Game/Resources/Sound/GetGold.mp3"), nullptr);
    EXPECT_EQ(mManager->LoadResourceEditText("Sound/GetGold"), "content of Resources/Sound/GetGold.mp3");
    EXPECT_EQ(mManager->LoadResourceEditText("Sound/None"), "");
    EXPECT_TRUE(LogContains("资源加载失败 key：Sound/None"));
}

// One list length and the number of progress reports expected in each frame, frame 0 being the
// start of the routine.
struct PreloadFrames {
    size_t n;
    std::vector<size_t> perFrame;  // a last frame that loads nothing only completes
};

class ResourcesListPreloadTest : public ResourceManagerTest,
                                 public testing::WithParamInterface<PreloadFrames> {};

TEST_P(ResourcesListPreloadTest, SpreadsItsLoadsOverFrames) {
    UsePresentAssets(GetParam().n);
    EXPECT_EQ(Counts(PreloadByFrame()), GetParam().perFrame);
    EXPECT_TRUE(LogContains("预资源总数：" + std::to_string(GetParam().n)));
}

// The cases follow a quota of n / 30 rounded up, with one extra load in frame 0. For 31 entries
// that is 3, then fourteen times 2, then an empty frame, because a frame that fills its quota
// waits even when the list is done. For 60 entries it is 3 + 28 * 2 = 59, so the last frame loads
// 1, stays under its quota of 2 and completes at once.
INSTANTIATE_TEST_SUITE_P(ListLengths, ResourcesListPreloadTest,
                         testing::Values(PreloadFrames{0, {0}}, PreloadFrames{1, {1}},
                                         PreloadFrames{2, {2, 0}}, PreloadFrames{30, Frames(2, 1, 28, {0})},
                                         PreloadFrames{31, Frames(3, 2, 14, {0})},
                                         PreloadFrames{60, Frames(3, 2, 28, {1})},
                                         PreloadFrames{61, Frames(4, 3, 19, {0})}));

TEST_F(ResourceManagerTest, TheResourcesListPreloadFollowsTheListAndSkipsMissingAssets) {
    Put("Resources/Z/last.txt", "z");
    Put("Resources/A/first.mp3", "a");
    Put("Resources/M/mid.prefab", "m");
    // Four entries carry the Preload label, so progress moves in quarters. The absent second one
    // reports nothing and uses no quota, but keeps its place in the count: frame 0 loads entries 1
    // and 3 and reports 0.25 and 0.75, and frame 1 loads entry 4 and reports 1.
    UsePreloadList({{"Z/last.txt", "Preload"},
                    {"Gone/none.txt", "Preload"},
                    {"A/first.mp3", "Preload"},
                    {"M/mid.prefab", "None"},
                    {"Sound/GetGold.mp3", "Preload"}});
    const auto frames = PreloadByFrame();
    EXPECT_EQ(frames[0], (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(frames[1], (std::vector<float>{1.0f}));
    EXPECT_TRUE(LogContains("预资源总数：4"));
    EXPECT_TRUE(LogContains("预加载资源不存在:Gone/none"));
    std::vector<std::string> loaded;  // the name of each load line, without its time
    // Only lines that begin with the load prefix are taken, which leaves out the one about the
    // absent asset. Each is cut at the full-width comma, because the elapsed time follows it.
    for (const auto& line : mLog)
        if (line.text.rfind("预加载：", 0) == 0) loaded.push_back(line.text.substr(0, line.text.find("，")));
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"预加载：Z/last", "预加载：A/first", "预加载：Sound/GetGold"}));
    EXPECT_TRUE(LogContains("预加载：Z/last，时间：0ms"));
    ASSERT_NE(mManager->GetResourceItem("Assets/Game/Resources/A/first"), nullptr);
    EXPECT_EQ(mManager->GetResourceItem("Assets/Game/Resources/A/first")->As<TextAsset>()->text, "a");
    EXPECT_EQ(mManager->GetResourceItem("Assets/Game/Resources/M/mid"), nullptr);
    EXPECT_EQ(mManager->GetResourceItem("Assets/Game/Resources/Gone/none"), nullptr);
}

TEST_F(ResourceManagerTest, ASecondOfLoadingEndsTheFrameEarly) {
    UsePresentAssets(200);  // seven loads a frame, but each takes a quarter of a second
    // The clock moves in the progress callback, after the load has been timed, so the first line
    // says 0ms and the fourth 750ms. After four loads the full second is reached and the frame
    // ends below its quota.
    const auto frames = PreloadByFrame([&](float) { mClock->AdvanceMs(250); });
    // 4 + 49 * 4 = 200 loads. The last of them also uses up its second, so completion falls in a
    // further, empty frame.
    EXPECT_EQ(Counts(frames), Frames(4, 4, 49, {0}));
    for (const char* line : {"预加载：P/0，时间：0ms", "预加载：P/1，时间：250ms", "预加载：P/2，时间：500ms",
                             "预加载：P/3，时间：750ms"})
        EXPECT_TRUE(LogContains(line)) << line;
}

TEST_F(ResourceManagerTest, WithoutItsSettingsTheResourcesListPreloadIsEmptyAndTriesAgainNextTime) {
    GameSettings::Instance().ResLoadMode = Vorn::Settings::RES_LOAD_MODE::Resources;
    // Without settings the routine finishes inside StartRoutine with no progress report, so a boot
    // waiting for completion is not held up.
    EXPECT_EQ(Counts(PreloadByFrame()), std::vector<size_t>{0});
    EXPECT_TRUE(LogContains("Resources设置文件不存在"));
    EXPECT_TRUE(LogContains("预资源总数：0"));

    // The asset is put first because UsePreloadList writes the index. The second run must read the
    // settings anew, so the earlier failure may not be remembered.
    Put("Resources/Common/a.txt", "a");
    UsePreloadList({{"Common/a.txt", "Preload"}});
    mLog.clear();
    EXPECT_EQ(Counts(PreloadByFrame()), std::vector<size_t>{1});
    EXPECT_FALSE(LogContains("Resources设置文件不存在"));
    EXPECT_TRUE(LogContains("预资源总数：1"));
}

}  // namespace
