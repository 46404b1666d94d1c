/*
 * Connects the guide to the engine and to the model. Register makes the component classes known by
 * name, ties the main scene to BuildMainScene and installs the hook through which the model asks
 * whether a step is running. It has to run before a template naming these classes is instantiated.
 */
#include "guide/GuideComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Template.h"
#include "framework/Constant.h"
#include "framework/MainSceneParts.h"
#include "guide/GuidanceCut.h"
#include "guide/GuidanceEventPenetrate.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideHand.h"
#include "guide/GuideManager.h"
#include "guide/GuideUnforceNode.h"
#include "guide/TipCtrl.h"
#include "guide/UnforceGuideCtrl.h"
#include "model/GuideHooks.h"

void GuideComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GuideManager>("GuideManager");
    ComponentRegistry::Register<GuideCtrl>("GuideCtrl");
    ComponentRegistry::Register<GuidanceCut>("GuidanceCut");
    ComponentRegistry::Register<GuidanceEventPenetrate>("GuidanceEventPenetrate");
    ComponentRegistry::Register<GuideHand>("GuideHand");
    ComponentRegistry::Register<TipCtrl>("TipCtrl");
    ComponentRegistry::Register<GuideDialogue>("GuideDialogue");
    ComponentRegistry::Register<GuideUnforceNode>("GuideUnforceNode");
    ComponentRegistry::Register<UnforceGuideCtrl>("UnforceGuideCtrl");
    engine::World::Instance().RegisterScene(Constant::MainScene, BuildMainScene);
    // The manager is looked up at the time of the question, not at registration, so the hook may
    // be installed before one exists; without a manager the answer is false.
    GuideHooks::Instance().isStepRunning = [] {
        const GuideManager* guide = GuideManager::Instance();
        return guide && guide->mCurGuide;
    };
}

engine::GameObject* GuideComponents::InstantiateRoot(engine::GameObject* parent, const std::string& above) {
    engine::GameObject* root = engine::Template::Instantiate(kGuideRoot, parent).root;
    if (!root || !parent || above.empty()) return root;
    // Later siblings draw over earlier ones, so a sibling at index 3 puts the root at 4. If no
    // child has that name, the root stays where Instantiate placed it.
    if (const engine::GameObject* below = parent->Find(above))
        root->SetSiblingIndex(below->GetSiblingIndex() + 1);
    return root;
}

void GuideComponents::BuildMainScene(engine::Scene& scene) {
    engine::Template::Instantiate(kMainSceneGuide, nullptr);
    MainSceneParts::BuildAll(scene);
}
