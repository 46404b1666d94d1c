#include "battle/demo/BattleDemo.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "boot/GameScenes.h"
#include "boot/StartScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/LoadingComponent.h"
#include "framework/Log.h"
#include "framework/ResourceManager.h"
#include "model/ApiHelper.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

engine::Handle<BattleDemo>& DemoInstance() {
    static engine::Handle<BattleDemo> instance;
    return instance;
}

}  // namespace

void BattleDemo::Build(engine::Scene& scene) {
    GameScenes::BuildKeptManagers(scene);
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
    if (const std::optional<std::string> tablesError = StartScene::LoadStaticData()) {
        Log::Error(*tablesError);
        return;
    }
    PrepareModel();
    // The boot's preload (interface and atlases), so no frame of the battle draws a sprite still
    // on its way.
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return OpenBattle();
    StartRoutine(resources->LoadResourcesByLabels({"preload"}, nullptr, [] { OpenBattle(); }));
}

// A new game at the demonstration level with owned mantises of every career (the first species of
// each in table order), each on a cell of the saved line-up, and a hero.
void BattleDemo::PrepareModel() {
    UserModel& model = UserModel::Instance();
    model.Init();
    model.mChapterID = kDemoLevel;
    const Static_Chapter_t* row = StaticDataInterface::Chapter.GetChapter(DemoLevel());
    if (row && row->ChapterType == static_cast<int>(BattleType::Level)) model.mChapterID = DemoLevel();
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
    int cell = 0;
    for (const auto& [uid, mantis] : model.mMyMantisInfos) {
        model.AddBattleMantisPosition({cell % kLineUpColumns, cell / kLineUpColumns, uid});
        ++cell;
    }
}

// A land is fought from the demonstration level, or from the first level past its preface.
void BattleDemo::OpenBattle() {
    const auto open = [](int code, const BattleChapterData* battleData) {
        if (code != ApiHelper::kDone || !battleData) {
            Log::Error("演示关卡无法开始：" + std::to_string(DemoLevel()));
            return;
        }
        BattleManager::Instance().OpenBattleScene(*battleData);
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
