#include "battle/demo/BattleDemo.h"

#include <algorithm>
#include <map>
#include <utility>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattlePositionGroupComponent.h"
#include "battle/scenes/BattleScene.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/LoadingComponent.h"
#include "framework/Log.h"
#include "framework/ResourceManager.h"
#include "framework/StartHooks.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillDataObject.h"
#include "tables/StaticDataInterface.h"

namespace {

// The first species of a career in table order; empty when there is none.
std::string FirstSpeciesOf(MantisCareerType career) {
    for (const auto& [id, species] : StaticDataInterface::MantisType.GetAllData())
        if (static_cast<MantisCareerType>(species.CareerTendency) == career) return id;
    return {};
}

// The event a skill asset fires on; None when the asset is missing or unreadable.
EventTriggerBaseType TriggerOf(const std::string& skill) {
    const std::string key = Vorn::Combat::SkillDataObject::AssetPath(skill);
    const std::optional<std::string> text = engine::AssetCatalogue::Instance().ReadText(key);
    if (!text) return EventTriggerBaseType::None;
    try {
        const auto asset = Vorn::Combat::SkillDataObject::Load(key, *text);
        return asset ? asset->TriggerType : EventTriggerBaseType::None;
    } catch (const Vorn::Combat::SkillAssetError&) {
        return EventTriggerBaseType::None;
    }
}

engine::Handle<BattleDemo>& DemoInstance() {
    static engine::Handle<BattleDemo> instance;
    return instance;
}

}  // namespace

void BattleDemo::Build(engine::Scene& scene) {
    StartHooks::Instance().BuildKeptManagers(scene);
    engine::GameObject* object = scene.CreateObject(kSceneName);
    DemoInstance() = engine::Handle<BattleDemo>(object->AddComponent<BattleDemo>());
    engine::World::Instance().DontDestroyOnLoad(object);
}

BattleDemo* BattleDemo::Instance() {
    return DemoInstance().Get();
}

int& BattleDemo::DemoLevel() {
    static int level = kDemoLevel;
    return level;
}

void BattleDemo::Start() {
    // The interface root comes up with the loading screen shown; the battle needs no enter button.
    if (LoadingComponent* loading = LoadingComponent::Instance()) loading->Hide();
    if (const std::optional<std::string> tablesError = StartHooks::Instance().LoadStaticData()) {
        Log::Error(*tablesError);
        return;
    }
    PrepareModel();
    if (ChosenLineUp()) BattleManager::Instance().OpenAutoFight();
    // The boot's preload (interface and atlases), so no frame of the battle draws a sprite still
    // on its way.
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return OpenBattle();
    StartRoutine(resources->LoadResourcesByLabels({"preload"}, nullptr, [] { OpenBattle(); }));
}

// A new game at the demonstration level with owned mantises of every career (the first species of
// each in table order) and a hero, as many as the level takes; or the chosen line-up.
void BattleDemo::PrepareModel() {
    UserModel& model = UserModel::Instance();
    model.Init();
    model.mChapterID = kDemoLevel;
    const Static_Chapter_t* row = StaticDataInterface::Chapter.GetChapter(DemoLevel());
    if (row && row->ChapterType == static_cast<int>(BattleType::Level)) model.mChapterID = DemoLevel();
    PlaceLineUp(ChosenLineUp() ? AddLineUp(*ChosenLineUp()) : AddOwnLineUp());
}

// On the open cells of the current level's grid in row order; a chosen line-up larger than the
// grid goes on to its closed cells.
void BattleDemo::PlaceLineUp(const std::vector<int64_t>& fighters) {
    UserModel& model = UserModel::Instance();
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(model.mChapterID);
    const std::string grids = chapter ? chapter->BattleGrids : "";
    std::vector<std::pair<int, int>> open;
    std::vector<std::pair<int, int>> closed;
    for (int y = 0; y < kLineUpRows; ++y)
        for (int x = 0; x < kLineUpColumns; ++x)
            (BattlePositionGroupComponent::IsCellOpenByBattleGrids(grids, x, y) ? open : closed)
                .emplace_back(x, y);
    open.insert(open.end(), closed.begin(), closed.end());
    for (size_t i = 0; i < fighters.size() && i < open.size(); ++i)
        model.AddBattleMantisPosition({open[i].first, open[i].second, fighters[i]});
}

std::optional<BattleDemo::LineUp>& BattleDemo::ChosenLineUp() {
    static std::optional<LineUp> lineUp;
    return lineUp;
}

BattleDemo::LineUp BattleDemo::TalentLineUp() {
    constexpr int kAceSkillType = 3;
    LineUp lineUp;
    lineUp.talentLevel = 3;
    for (const auto& [id, talent] : StaticDataInterface::Talent.mDatas) {
        if (talent.SkillConfig.empty() || talent.SkillType == kAceSkillType) continue;
        const bool byHurt = TriggerOf(talent.SkillConfig) == EventTriggerBaseType::OnHurt;
        lineUp.mantises.push_back({byHurt ? MantisCareerType::Guard : MantisCareerType::Shooter, {id}});
    }
    std::vector<std::string> aces;
    for (const auto& [id, hero] : StaticDataInterface::MantisHero.mDatas) {
        if (std::find(aces.begin(), aces.end(), hero.SuperSkill) != aces.end()) continue;
        aces.push_back(hero.SuperSkill);
        lineUp.heroes.push_back(id);
    }
    return lineUp;
}

// The chosen line-up's mantises, the first species of their careers in table order, with their
// talents, then its heroes; their uids in that order.
std::vector<int64_t> BattleDemo::AddLineUp(const LineUp& lineUp) {
    UserModel& model = UserModel::Instance();
    std::vector<int64_t> fighters;
    for (const LineUpMantis& entry : lineUp.mantises) {
        const size_t before = model.mMyMantisInfos.size();
        ApiHelper::AddMyMantisByReward(FirstSpeciesOf(entry.career), MantisPlace::Breed);
        if (model.mMyMantisInfos.size() == before) continue;
        const int64_t uid = model.mMyMantisInfos.back().first;
        fighters.push_back(uid);
        // Only the line-up's talents: a mantis fights with as many as its quality allows.
        std::vector<std::string> own;
        for (const auto& [talent, info] : model.mMyMantisInfos.back().second.talentInfos)
            own.push_back(talent);
        for (const std::string& talent : own) model.RemoveMyMantisTalent(uid, talent);
        for (const std::string& talent : entry.talents)
            model.AddMyMantisTalent(uid, talent, lineUp.talentLevel);
    }
    for (const std::string& hero : lineUp.heroes) fighters.push_back(model.AddHeroMantis(hero));
    return fighters;
}

// The mantises are owned career by career and take the line-up one career after another (warrior,
// shooter, guard, and round again), so a small line-up still has a fighter at the front and one
// shooting from behind; as many as the current level takes, then the hero when it takes one.
std::vector<int64_t> BattleDemo::AddOwnLineUp() {
    UserModel& model = UserModel::Instance();
    std::map<MantisCareerType, std::vector<int64_t>> byCareer;
    for (const MantisCareerType career :
         {MantisCareerType::Warrior, MantisCareerType::Guard, MantisCareerType::Shooter}) {
        for (const auto& [id, species] : StaticDataInterface::MantisType.GetAllData()) {
            if (byCareer[career].size() == kMantisesPerCareer) break;
            if (static_cast<MantisCareerType>(species.CareerTendency) != career) continue;
            const size_t before = model.mMyMantisInfos.size();
            ApiHelper::AddMyMantisByReward(id, MantisPlace::Breed);
            if (model.mMyMantisInfos.size() > before)
                byCareer[career].push_back(model.mMyMantisInfos.back().first);
        }
    }
    const size_t cap = static_cast<size_t>(std::max(0, GameFunction::GetNormalBattleSelfOnWarNumber()));
    std::vector<int64_t> fighters;
    for (size_t k = 0; k < kMantisesPerCareer; ++k)
        for (const MantisCareerType career :
             {MantisCareerType::Warrior, MantisCareerType::Shooter, MantisCareerType::Guard})
            if (k < byCareer[career].size() && fighters.size() < cap) fighters.push_back(byCareer[career][k]);
    const int64_t hero = model.AddHeroMantis(kDemoHero);
    if (GameFunction::GetHeroBattleSelfOnWarNumber() > 0) fighters.push_back(hero);
    return fighters;
}

// The enemy grid's cells in row order, one to each repeated enemy.
void BattleDemo::RepeatEnemies(BattleChapterData& battleData, int count) {
    auto& enemies = battleData.enemyMantisInfos;
    if (!enemies || enemies->empty()) return;
    std::vector<BattleMantisInfo> repeated;
    for (size_t i = 0; repeated.size() < static_cast<size_t>(count); ++i) {
        BattleMantisInfo& enemy = repeated.emplace_back((*enemies)[i % enemies->size()]);
        enemy.px = static_cast<int>(i) % kLineUpColumns;
        enemy.py = static_cast<int>(i) / kLineUpColumns;
    }
    *enemies = std::move(repeated);
}

// A land is fought from the demonstration level, or from the first level past its preface.
void BattleDemo::OpenBattle() {
    const auto open = [](int code, const BattleChapterData* battleData) {
        if (code != ApiHelper::kDone || !battleData) {
            Log::Error("演示关卡无法开始：" + std::to_string(DemoLevel()));
            return;
        }
        BattleChapterData data = *battleData;
        if (ChosenLineUp() && ChosenLineUp()->enemyCount > 0) RepeatEnemies(data, ChosenLineUp()->enemyCount);
        BattleManager::Instance().OpenBattleScene(data);
    };
    UserModel& model = UserModel::Instance();
    const Static_Chapter_t* row = StaticDataInterface::Chapter.GetChapter(DemoLevel());
    if (!row || row->ChapterType != static_cast<int>(BattleType::Occupy))
        return ApiHelper::StartBattle(model.mChapterID, open);
    model.mUnlcokLandID = DemoLevel();
    model.mChapterID = std::max(model.mChapterID, row->PrefaceLevel + 1);
    ApiHelper::StartOccupyLand(DemoLevel(), open);
}

void BattleDemo::Update() {
    CustomBehaviour::Update();
    if (!mIsSetUp) return WatchSetUp();
    WatchFight();
}

void BattleDemo::WatchSetUp() {
    BattleScene* scene = BattleScene::Instance();
    if (!scene || !scene->mIsInitFinish) return;
    mIsSetUp = true;
    if (UserModel::Instance().mBattleMantisPostions.empty()) scene->StartGuideEvent("GuideBattleMoveStart");
}

void BattleDemo::WatchFight() {
    const BattleManager& manager = BattleManager::Instance();
    if (manager.GetBattleState() == BattleState::BATTLE_START) return;
    if (manager.GetBattleState() != BattleState::BATTLE_OVER) {
        ++mFightFrames;
        return;
    }
    if (mIsResultLogged) return;
    mIsResultLogged = true;
    engine::Log::Info(Report().Text());
}

BattleReport BattleDemo::Report() const {
    return BattleReport::Of(BattleManager::Instance(), mFightFrames);
}
