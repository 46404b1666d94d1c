#include "support/HeaviestBattle.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleBaseObjectData.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "framework/SceneHelper.h"
#include "skill_assets/SkillDataObject.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace bench_support {

namespace {

constexpr int kSide = 24;
// The level whose enemies are repeated to 24: one of the largest shipped enemy line-ups.
constexpr int kHeaviestLevel = 9;
constexpr const char* kStormHero = "H1006";
constexpr int kStormHeroes = 6;
// The largest formation; no shipped level uses it, so the bench gives it to its level in memory.
constexpr const char* kLargestGrid = "6;4";
// A talent of the bench's own whose skill summons a follower while attacking (bench/data); every
// kSummonerStride-th enemy holds it, as no shipped enemy summons.
constexpr const char* kSummonTalent = "BenchSummon";
constexpr int kSummonerStride = 4;

std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / "mantis-battle-bench";
}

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

}  // namespace

BattleScene* OpenHeaviestBattle(std::shared_ptr<engine::ManualClock>& clock, const char*& error,
                                const std::function<void()>& timedFrame,
                                const std::function<void()>& freshWorld) {
    engine::World::ResetInstance();
    engine::ResetAll();
    if (freshWorld) freshWorld();
    std::filesystem::create_directories(DataFolder());
    engine::DataFolder::SetOverride(DataFolder().string());
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    clock = std::make_shared<engine::ManualClock>();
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
    bool summoners = false;
    for (int frame = 0; frame < kFrameCap && !(BattleDemo::Instance() && BattleDemo::Instance()->IsSetUp());
         ++frame) {
        summoners = summoners || MakeHeaviest();
        clock->AdvanceMs(16);
        if (timedFrame) {
            timedFrame();
        } else {
            engine::World::Instance().Step(kFrameTime);
        }
    }
    BattleScene* scene = BattleScene::Instance();
    if (!scene || !summoners || !scene->IsPlayerFormationCellOpen(0, 0)) {
        error = "no battle scene on the largest grid with summoners";
        return nullptr;
    }
    return scene;
}

void CloseHeaviestBattle() {
    BattleDemo::ChosenLineUp().reset();
    BattleDemo::DemoLevel() = BattleDemo::kDemoLevel;
    engine::World::ResetInstance();
    engine::ResetAll();
    engine::Clock::Install(nullptr);
    engine::Log::Reset();
    std::filesystem::remove_all(DataFolder());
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

}  // namespace bench_support
