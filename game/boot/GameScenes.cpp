/*
 * Registers the game's scenes and components, opens the first scene and builds the objects that
 * outlive scene changes. Launch opens the asset index, calls Register and then loads a scene by
 * name, so the builders are known before one is looked up. Building the start scene creates the
 * managers and the interface root first and the StartScene component last, which then runs the
 * start sequence. The remaining functions add the guide follower and report what is left of its
 * walk.
 */
#include "boot/GameScenes.h"

#include "battle/BattleRegistration.h"
#include "boot/StartScene.h"
#include "combat_framework/demo/CombatDemoScene.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Template.h"
#include "farm/FarmRegistration.h"
#include "framework/AssetFolder.h"
#include "framework/AudioManager.h"
#include "framework/CommonEvent.h"
#include "framework/Constant.h"
#include "framework/FrameworkRegistration.h"
#include "framework/ReflashDataManager.h"
#include "framework/ResourceManager.h"
#include "framework/SaveDataManager.h"
#include "framework/SceneHelper.h"
#include "framework/StartHooks.h"
#include "framework/widgets/WidgetDemo.h"
#include "guide/GuideComponents.h"
#include "guide/GuideFollower.h"
#include "model/RunningManager.h"
#include "screens/campaign/CampaignScreensRegistration.h"
#include "screens/collection/CollectionScreensRegistration.h"
#include "screens/daily/DailyScreensRegistration.h"
#include "screens/egg/EggScreensRegistration.h"
#include "screens/hud/HudScreensRegistration.h"
#include "screens/main/MainScreensRegistration.h"
#include "screens/mantis/MantisScreensRegistration.h"
#include "services/AdManager.h"
#include "services/LocalNotificationManager.h"
#include "services/NetConfigManager.h"
#include "services/NetManager.h"
#include "services/SDKManager.h"
#include "services/ServicesRegistration.h"
#include "services/WorldTimeManager.h"
#include "tables/TablesRegistration.h"

namespace {

// Gives T an object of its own and keeps that object across scene loads, so the manager outlives
// the scene it was created in.
template <typename T>
void AddKept(engine::Scene& scene, const char* name) {
    engine::GameObject* object = scene.CreateObject(name);
    object->AddComponent<T>();
    engine::World::Instance().DontDestroyOnLoad(object);
}

}  // namespace

const char* const GameScenes::kUiRoot = "UI/UIRoot.prefab";

// Every manager registers its instance when created; StartScene starts last, after all have.
void GameScenes::BuildStartScene(engine::Scene& scene) {
    BuildKeptManagers(scene);
    scene.CreateObject("StartScene")->AddComponent<StartScene>();
}

void GameScenes::BuildKeptManagers(engine::Scene& scene) {
    AddKept<ResourceManager>(scene, "ResourceManager");
    AddKept<SceneHelper>(scene, "SceneHelper");
    AddKept<ReflashDataManager>(scene, "ReflashDataManager");
    AddKept<SaveDataManager>(scene, "SaveDataManager");
    AddKept<CommonEvent>(scene, "CommonEvent");
    AddKept<NetManager>(scene, "NetManager");
    AddKept<NetConfigManager>(scene, "NetConfigManager");
    AddKept<WorldTimeManager>(scene, "WorldTimeManager");
    AddKept<AdManager>(scene, "AdManager");
    AddKept<SDKManager>(scene, "SDKManager");
    AddKept<LocalNotificationManager>(scene, "LocalNotificationManager");
    AddKept<RunningManager>(scene, "RunningManager");
    AddKept<AudioManager>(scene, "AudioManager");
    const engine::Template::Result uiRoot = engine::Template::Instantiate(kUiRoot, nullptr);
    // In the start scene these are noted before the StartScene component exists, because its Start
    // reads them and stops with them on screen.
    StartScene::NoteUiErrors(uiRoot.errors);
    engine::GameObject* ui = uiRoot.root;
    if (ui) engine::World::Instance().DontDestroyOnLoad(ui);
    // Above the dialogs, below the pop-up and the tips.
    GuideComponents::InstantiateRoot(ui, "DialogLayer");
}

void GameScenes::Register() {
    StartHooks& start = StartHooks::Instance();
    // Both functions are only stored here: registering builds no manager and loads no table.
    start.buildKeptManagers = BuildKeptManagers;
    start.loadStaticData = StartScene::LoadStaticData;
    // Empty until their subsystem registers the real builder over it.
    for (const char* empty : {Constant::BattleScene, Constant::PkScene})
        engine::World::Instance().RegisterScene(empty, [](engine::Scene&) {});
    // These come after the empty builders: the other way round, an empty builder would replace the
    // real battle or duel scene.
    FrameworkRegistration::Register();
    ServicesRegistration::Register();
    TablesRegistration::Register();
    FarmRegistration::Register();
    BattleRegistration::Register();
    GuideComponents::Register();
    MantisScreensRegistration::Register();
    CollectionScreensRegistration::Register();
    EggScreensRegistration::Register();
    DailyScreensRegistration::Register();
    MainScreensRegistration::Register();
    HudScreensRegistration::Register();
    CampaignScreensRegistration::Register();
    CombatDemoScene::Register();
    engine::World& world = engine::World::Instance();
    world.RegisterScene(Constant::StartScene, BuildStartScene);
    // A demonstration scene skips the start scene, so it carries its own guide root.
    world.RegisterScene(WidgetDemo::kSceneName, [](engine::Scene& scene) {
        WidgetDemo::Build(scene);
        GuideComponents::InstantiateRoot(scene.Find("Canvas"));
    });
}

bool GameScenes::Launch(const std::string& firstScene) {
    engine::AssetCatalogue::Instance().Open(AssetFolder::Root());
    Register();
    if (!engine::World::Instance().LoadFirstScene(firstScene.empty() ? Constant::StartScene : firstScene))
        return false;
    // Comes after the load because Initialize reads the active scene's name. If that is neither
    // the start scene nor a demonstration, it loads the start scene instead, so Launch with
    // Constant::MainScene still goes through the start sequence.
    StartScene::Initialize();
    return true;
}

void GameScenes::FollowGuide(float readDelay, const std::string& shotFolder) {
    // Created directly in the kept scene, so it needs no DontDestroyOnLoad call.
    engine::GameObject* object = engine::World::Instance().GetKeptScene().CreateObject("GuideFollower");
    GuideFollower* follower = object->AddComponent<GuideFollower>();
    // Set once the component exists, so its constructor sees the default values and not these.
    follower->mReadDelay = readDelay;
    follower->mShotFolder = shotFolder;
}

std::string GameScenes::GuideWalkLeft() {
    const GuideFollower* follower = GuideFollower::Instance();
    // No follower and a finished walk give the same empty text, so an empty result alone does not
    // prove that a walk took place.
    if (!follower || follower->IsOver()) return {};
    const std::string left = follower->Left();
    // If Left() is empty, the text reads "跟随引导没有走完：还在等待"; otherwise the follower's own words
    // replace the last part.
    return "跟随引导没有走完：" + (left.empty() ? std::string("还在等待") : left);
}
