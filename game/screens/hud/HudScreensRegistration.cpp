/*
 * Connects the screens of this folder to the engine in two stages. Register files the component
 * types under their names and hands over a builder for the main scene's overlay. BuildMainHud, run
 * later, instantiates that overlay and gives its dialog the farm objects it cannot hold in its own
 * template: the tree, the nests and the statue's target. The farm scene therefore has to be in
 * BreedManager before the builder runs.
 */
#include "screens/hud/HudScreensRegistration.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Template.h"
#include "farm/BreedManager.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedScene.h"
#include "framework/MainSceneParts.h"
#include "screens/hud/AppraiseDialog.h"
#include "screens/hud/CrazyMutation.h"
#include "screens/hud/CrazyMutationDialog.h"
#include "screens/hud/DownWeight.h"
#include "screens/hud/EventDialog.h"
#include "screens/hud/EventMantis.h"
#include "screens/hud/FiveStarAppraiseDialog.h"
#include "screens/hud/FlyEggWidget.h"
#include "screens/hud/GMHeroMantisItemCtrl.h"
#include "screens/hud/GMPropsListDialog.h"
#include "screens/hud/GMpropItemCtrl.h"
#include "screens/hud/HangUpDialog.h"
#include "screens/hud/HeadWidget.h"
#include "screens/hud/HeroMantisSceneUICtr.h"
#include "screens/hud/MainDialog.h"
#include "screens/hud/MainEvent.h"
#include "screens/hud/MainQuest.h"
#include "screens/hud/MainQuestDialog.h"
#include "screens/hud/MantisStatusItem.h"
#include "screens/hud/QQGroupWidget.h"
#include "screens/hud/RedTipWidget.h"
#include "screens/hud/SettingDialog.h"
#include "screens/hud/StatueCtr.h"
#include "screens/hud/SuitableAgeDialog.h"
#include "screens/hud/TestSceneDialog.h"
#include "screens/hud/ThrowMantisTalentDialog.h"
#include "screens/hud/UnlockHeroMantisTipDialog.h"
#include "screens/hud/UnlockOneByOneDialog.h"
#include "screens/hud/UpMantisQualificationDialog.h"
#include "screens/hud/UpMantisTalentDialog.h"
#include "screens/hud/WindfallOfFortune.h"
#include "screens/hud/WindfallOfFortuneDialog.h"

void HudScreensRegistration::Register() {
    // The string is the name the registry knows the type by, so renaming a class here must leave
    // the string in agreement with the templates that use it.
    engine::ComponentRegistry::Register<DownWeight>("DownWeight");
    engine::ComponentRegistry::Register<HeadWidget>("HeadWidget");
    engine::ComponentRegistry::Register<RedTipWidget>("RedTipWidget");
    engine::ComponentRegistry::Register<MainDialog>("MainDialog");
    engine::ComponentRegistry::Register<StatueCtr>("StatueCtr");
    engine::ComponentRegistry::Register<MantisStatusItem>("MantisStatusItem");
    engine::ComponentRegistry::Register<MainQuest>("MainQuest");
    engine::ComponentRegistry::Register<MainQuestDialog>("MainQuestDialog");
    engine::ComponentRegistry::Register<HeroMantisSceneUICtr>("HeroMantisSceneUICtr");
    engine::ComponentRegistry::Register<FlyEggWidget>("FlyEggWidget");
    engine::ComponentRegistry::Register<SettingDialog>("SettingDialog");
    engine::ComponentRegistry::Register<AppraiseDialog>("AppraiseDialog");
    engine::ComponentRegistry::Register<FiveStarAppraiseDialog>("FiveStarAppraiseDialog");
    engine::ComponentRegistry::Register<SuitableAgeDialog>("SuitableAgeDialog");
    engine::ComponentRegistry::Register<UnlockHeroMantisTipDialog>("UnlockHeroMantisTipDialog");
    engine::ComponentRegistry::Register<UnlockOneByOneDialog>("UnlockOneByOneDialog");
    engine::ComponentRegistry::Register<QQGroupWidget>("QQGroupWidget");
    engine::ComponentRegistry::Register<HangUpDialog>("HangUpDialog");
    engine::ComponentRegistry::Register<GMPropsListDialog>("GMPropsListDialog");
    // The list's cells need entries of their own: GMPropsListDialog instantiates them from
    // templates and then asks for these component types.
    engine::ComponentRegistry::Register<GMpropItemCtrl>("GMpropItemCtrl");
    engine::ComponentRegistry::Register<GMHeroMantisItemCtrl>("GMHeroMantisItemCtrl");
    engine::ComponentRegistry::Register<CrazyMutation>("CrazyMutation");
    engine::ComponentRegistry::Register<CrazyMutationDialog>("CrazyMutationDialog");
    engine::ComponentRegistry::Register<WindfallOfFortune>("WindfallOfFortune");
    engine::ComponentRegistry::Register<WindfallOfFortuneDialog>("WindfallOfFortuneDialog");
    engine::ComponentRegistry::Register<MainEvent>("MainEvent");
    engine::ComponentRegistry::Register<EventDialog>("EventDialog");
    engine::ComponentRegistry::Register<EventMantis>("EventMantis");
    engine::ComponentRegistry::Register<UpMantisTalentDialog>("UpMantisTalentDialog");
    engine::ComponentRegistry::Register<UpMantisQualificationDialog>("UpMantisQualificationDialog");
    engine::ComponentRegistry::Register<ThrowMantisTalentDialog>("ThrowMantisTalentDialog");
    engine::ComponentRegistry::Register<TestSceneDialog>("TestSceneDialog");
    // The test screen is registered as a scene of its own with its own builder, unlike the overlay
    // below, which is a part of the main scene.
    engine::World::Instance().RegisterScene(TestSceneDialog::kSceneName, TestSceneDialog::Build);
    // Only the function is passed on here; nothing is instantiated until the main scene's parts
    // are built.
    MainSceneParts::Register("MainHud", BuildMainHud);
}

void HudScreensRegistration::BuildMainHud(engine::Scene& /*scene*/) {
    // The null parent puts the overlay at the top level and not beneath a farm object.
    engine::GameObject* hud = engine::Template::Instantiate(kMainHud, nullptr).root;
    MainDialog* main = hud ? hud->GetComponentInChildren<MainDialog>(true) : nullptr;
    BreedScene* farm = BreedManager::Instance().mScene.Get();
    // All the bindings below need both sides. If the dialog or the farm is absent, the function
    // leaves before binding anything.
    if (!main || !farm) return;
    // The statue control is optional, and its target is looked up in the farm's objects, not in
    // the overlay.
    if (StatueCtr* statue = hud->GetComponentInChildren<StatueCtr>(true))
        statue->SetStatue(farm->GetGameObject()->GetComponentInChildren<MantisStatusItem>(true));
    // MainDialog's Start places the tree counter from this handle and gives up if it is empty, so
    // the tree has to be bound before the dialog starts.
    main->mMantisInTreeWorldTran = engine::Handle<engine::GameObject>(farm->GetGameObject()->Find(kFarmTree));
    // The warehouse icon comes first, then one point per egg slot in slot order.
    main->mEggPoints.resize(1);
    // A missing nest still takes up a place, as an empty handle, because the flight looks points
    // up by slot index plus one: slot 2 must be found at index 3. Skipping it would shift all the
    // later slots.
    for (const auto& nest : farm->mBreedNestComponentList)
        main->mEggPoints.emplace_back(nest ? nest->GetGameObject() : nullptr);
    // The boss GM button calls the farm's own "Boss" action; the dialog only shows or hides it.
    engine::CanvasGroup* boss = main->mGmBossButton.Get();
    // The field holds the button's CanvasGroup, so the Button itself is fetched from the same
    // object. Without either, the rest of the overlay stays bound and only this action is left
    // out.
    engine::Button* bossButton = boss ? boss->GetGameObject()->GetComponent<engine::Button>() : nullptr;
    if (!bossButton) return;
    engine::Handle<BreedScene> scene(farm);
    // The button and the farm belong to different objects, so the handler keeps a handle and does
    // nothing once the farm has gone.
    bossButton->SetHandler([scene](const std::string&) {
        if (scene) scene->OnClick("Boss");
    });
}
