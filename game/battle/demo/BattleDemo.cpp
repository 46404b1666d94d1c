#include "battle/demo/BattleDemo.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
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
// each in table order) and a hero, each on a cell of the saved line-up; or the chosen line-up.
void BattleDemo::PrepareModel() {
    UserModel& model = UserModel::Instance();
    model.Init();
    model.mChapterID = kDemoLevel;
    const Static_Chapter_t* row = StaticDataInterface::Chapter.GetChapter(DemoLevel());
    if (row && row->ChapterType == static_cast<int>(BattleType::Level)) model.mChapterID = DemoLevel();
    if (const std::optional<LineUp>& lineUp = ChosenLineUp()) {
        AddLineUp(*lineUp);
    } else {
        AddOwnLineUp();
    }
    int cell = 0;
    const auto place = [&model, &cell](int64_t uid) {
        model.AddBattleMantisPosition({cell % kLineUpColumns, cell / kLineUpColumns, uid});
        ++cell;
    };
    for (const auto& [uid, mantis] : model.mMyMantisInfos) place(uid);
    for (const auto& [uid, hero] : model.mMyHeroMantisInfos) place(uid);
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

// The chosen line-up's mantises, the first species of their careers in table order, with their talents.
void BattleDemo::AddLineUp(const LineUp& lineUp) {
    UserModel& model = UserModel::Instance();
    for (const LineUpMantis& entry : lineUp.mantises) {
        const size_t before = model.mMyMantisInfos.size();
        ApiHelper::AddMyMantisByReward(FirstSpeciesOf(entry.career), MantisPlace::Breed);
        if (model.mMyMantisInfos.size() == before) continue;
        const int64_t uid = model.mMyMantisInfos.back().first;
        // Only the line-up's talents: a mantis fights with as many as its quality allows.
        std::vector<std::string> own;
        for (const auto& [talent, info] : model.mMyMantisInfos.back().second.talentInfos)
            own.push_back(talent);
        for (const std::string& talent : own) model.RemoveMyMantisTalent(uid, talent);
        for (const std::string& talent : entry.talents)
            model.AddMyMantisTalent(uid, talent, lineUp.talentLevel);
    }
    for (const std::string& hero : lineUp.heroes) model.AddHeroMantis(hero);
}

void BattleDemo::AddOwnLineUp() {
    UserModel& model = UserModel::Instance();
    for (const MantisCareerType career :
         {MantisCareerType::Warrior, MantisCareerType::Guard, MantisCareerType::Shooter}) {
        int owned = 0;
        for (const auto& [id, species] : StaticDataInterface::MantisType.GetAllData()) {
            if (owned == kMantisesPerCareer) break;
            if (static_cast<MantisCareerType>(species.CareerTendency) != career) continue;
            ApiHelper::AddMyMantisByReward(id, MantisPlace::Breed);
            ++owned;
        }
    }
    model.AddHeroMantis(kDemoHero);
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
