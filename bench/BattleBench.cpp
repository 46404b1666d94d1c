#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/SkillDataObject.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "framework/SceneHelper.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr double kP99Goal = 0.001;
constexpr int kSide = 24;
// The level whose enemies are repeated to 24: one of the largest shipped enemy line-ups.
constexpr int kHeaviestLevel = 9;
constexpr const char* kStormHero = "H1006";
constexpr int kStormHeroes = 6;
constexpr int kFrameCap = 3600 * 5;
// The largest formation; no shipped level uses it, so the bench gives it to its level in memory.
constexpr const char* kLargestGrid = "6;4";
// A talent of the bench's own whose skill summons a follower while attacking (bench/data); every
// kSummonerStride-th enemy holds it, as no shipped enemy summons.
constexpr const char* kSummonTalent = "BenchSummon";
constexpr int kSummonerStride = 4;

// 18 mantises holding the shipped talents in turn at level 5 and six storm heroes, against 24.
BattleDemo::LineUp HeaviestLineUp() {
    BattleDemo::LineUp talents = BattleDemo::TalentLineUp();
    BattleDemo::LineUp lineUp;
    lineUp.talentLevel = 5;
    lineUp.enemyCount = kSide;
    for (int i = 0; i < kSide - kStormHeroes; ++i)
        lineUp.mantises.push_back(talents.mantises[static_cast<size_t>(i) % talents.mantises.size()]);
    lineUp.heroes.assign(kStormHeroes, kStormHero);
    return lineUp;
}

// The summon skill's asset, keyed where skills are looked up.
void AddSummonAsset() {
    engine::AssetCatalogue& catalogue = engine::AssetCatalogue::Instance();
    const std::string key = Vorn::Combat::SkillDataObject::AssetPath(kSummonTalent);
    const std::filesystem::path file =
        std::filesystem::path(MANTIS_BENCH_DATA_DIR) / ("Skill_" + std::string(kSummonTalent) + ".asset");
    catalogue.Add({key, std::filesystem::relative(file, catalogue.Root()).string(), {}});
}

// The tables come in with the demonstration's first frame and the battle's set-up record with the
// scene switch; each is made heavier once it is there, before the battle scene reads it. True once
// the enemies hold the summon talent.
bool MakeHeaviest() {
    if (StaticDataInterface::Talent.mDatas.empty()) return false;
    if (!StaticDataInterface::Talent.Find(kSummonTalent)) {
        Static_Talent_t talent;
        talent.ID = kSummonTalent;
        talent.Name = "蛙群召唤";
        talent.SkillType = 1;
        talent.SkillConfig = kSummonTalent;
        StaticDataInterface::Talent.mDatas.emplace(talent.ID, talent);
    }
    if (auto it = StaticDataInterface::Chapter.mDatas.find(kHeaviestLevel);
        it != StaticDataInterface::Chapter.mDatas.end())
        it->second.BattleGrids = kLargestGrid;
    SceneHelper* helper = SceneHelper::Instance();
    if (!helper || !helper->mSceneParameters) return false;
    const auto found = helper->mSceneParameters->find("battleData");
    if (found == helper->mSceneParameters->end()) return false;
    auto* data = std::any_cast<BattleChapterData>(&found->second);
    if (!data || !data->enemyMantisInfos) return false;
    auto& enemies = *data->enemyMantisInfos;
    for (size_t i = 0; i < enemies.size(); i += kSummonerStride)
        enemies[i].talentInfos.try_emplace(kSummonTalent, TalentInfo{kSummonTalent, 1});
    return true;
}

bool IsEnemyUnit(const BattleBaseObjectData& object) {
    return object.mBaseType == BattleBaseObjectType::UNIT && object.mCampType == BattleObjectCampType::ENEMY;
}

double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    const size_t index =
        std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
    return sorted[index];
}

// The heaviest chapter battle built by the headless demonstration: 24 against 24 on the largest grid,
// every player mantis with a talent, six heroes casting the bolt storm under auto fight, enemy
// summoners, speed rate 2, stepped at a fixed 1/60 s until over. One iteration is one whole battle;
// each frame's logic time is the manager's frame step plus the view step.
void BM_HeaviestChapterBattle(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "mantis-battle-bench";
    std::filesystem::create_directories(data);
    for (auto _ : state) {
        engine::World::ResetInstance();
        engine::ResetAll();
        engine::DataFolder::SetOverride(data.string());
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        auto clock = std::make_shared<engine::ManualClock>();
        engine::Clock::Install(clock);
        engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR);
        AddSummonAsset();
        testing_support::UseShippedTables();
        GameScenes::Register();
        BattleDemo::DemoLevel() = kHeaviestLevel;
        BattleDemo::ChosenLineUp() = HeaviestLineUp();
        BattleManager& manager = BattleManager::Instance();
        manager.mBattleSeed = 7;
        manager.mBattleTimeRate = 2;
        engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName);
        // The line-up stands until the battle scene is set up and the fight begins; from then on each
        // frame is the manager's frame step and the view step, timed, as the scene runs them
        // (nothing is drawn).
        bool summoners = false;
        for (int frame = 0;
             frame < kFrameCap && !(BattleDemo::Instance() && BattleDemo::Instance()->IsSetUp()); ++frame) {
            summoners = summoners || MakeHeaviest();
            clock->AdvanceMs(16);
            engine::World::Instance().Step(kFrameTime);
        }
        BattleScene* demo = BattleScene::Instance();
        if (!demo || !summoners || !demo->IsPlayerFormationCellOpen(0, 0)) {
            state.SkipWithError("no battle scene on the largest grid with summoners");
            return;
        }
        demo->StartFight();
        std::vector<double> frames;
        size_t objects = 0, projectiles = 0, pool = 0;
        // Records stay with the manager until the battle ends, so an enemy not there at the start
        // was summoned.
        std::set<const BattleBaseObjectData*> enemies;
        for (const auto* unit : manager.GetBattleObjectList())
            if (IsEnemyUnit(*unit)) enemies.insert(unit);
        const size_t lineUpEnemies = enemies.size();
        for (int frame = 0; frame < kFrameCap && manager.GetBattleState() != BattleState::BATTLE_OVER;
             ++frame) {
            const float time = kFrameTime * manager.TimeScale();
            const auto begin = std::chrono::steady_clock::now();
            manager.BattleUpdate(time);
            demo->UpdateBattleUnits(time);
            frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            const auto& list = manager.GetBattleObjectList();
            objects = std::max(objects, list.size());
            projectiles = std::max(projectiles,
                                   static_cast<size_t>(std::count_if(list.begin(), list.end(), [](auto* o) {
                                       return o->mBaseType == BattleBaseObjectType::BULLET;
                                   })));
            for (const auto* unit : list)
                if (IsEnemyUnit(*unit)) enemies.insert(unit);
            if (BattleObjectPool* objectPool = demo->GetObjectPool())
                pool = std::max(pool, objectPool->Entries().size());
        }
        std::sort(frames.begin(), frames.end());
        const double p99 = Percentile(frames, 0.99);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["p50_us"] = Percentile(frames, 0.50) * 1e6;
        state.counters["p95_us"] = Percentile(frames, 0.95) * 1e6;
        state.counters["p99_us"] = p99 * 1e6;
        state.counters["max_us"] = frames.empty() ? 0 : frames.back() * 1e6;
        state.counters["p99_frame_share_percent"] = p99 / kFrameBudgetSeconds * 100;
        state.counters["peak_objects"] = static_cast<double>(objects);
        state.counters["peak_projectiles"] = static_cast<double>(projectiles);
        state.counters["peak_pool_entries"] = static_cast<double>(pool);
        state.counters["summons"] = static_cast<double>(enemies.size() - lineUpEnemies);
        state.counters["player_won"] = manager.mBattleResult == 1 ? 1 : 0;
        state.SetLabel(p99 > kP99Goal ? "p99 above the 1 ms goal" : "p99 within the 1 ms goal");
        BattleDemo::ChosenLineUp().reset();
        BattleDemo::DemoLevel() = BattleDemo::kDemoLevel;
        engine::World::ResetInstance();
        engine::ResetAll();
        engine::Clock::Install(nullptr);
        engine::Log::Reset();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeaviestChapterBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
