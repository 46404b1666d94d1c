/*
 * Makes the battle components creatable under string names and ties scene names to the functions
 * that build them. The chapter and duel builders share one path, InstantiateStage, and differ only
 * in the template they pass. Register has to run before either scene is built by name.
 */
#include "battle/scenes/BattleScenes.h"

#include "battle/scenes/BattleScene.h"
#include "battle/scenes/ButtonFormationCtr.h"
#include "battle/scenes/CatTrailCtrl.h"
#include "battle/scenes/FormationScene.h"
#include "battle/scenes/PkScene.h"
#include "battle/scenes/SceneObjectComponent.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Template.h"
#include "framework/Constant.h"

void BattleScenes::Register() {
    engine::ComponentRegistry::Register<BattleScene>("BattleScene");
    engine::ComponentRegistry::Register<ButtonFormationCtr>("ButtonFormationCtr");
    engine::ComponentRegistry::Register<CatTrailCtrl>("CatTrailCtrl");
    engine::ComponentRegistry::Register<SceneObjectComponent>("SceneObjectComponent");
    engine::ComponentRegistry::Register<FormationScene>("FormationScene");
    engine::ComponentRegistry::Register<PkScene>("PkScene");
    engine::World::Instance().RegisterScene(FormationScene::kSceneName, FormationScene::Build);
    engine::World::Instance().RegisterScene(Constant::BattleScene, BuildBattleScene);
    engine::World::Instance().RegisterScene(Constant::PkScene, BuildPkScene);
}

void BattleScenes::BuildBattleScene(engine::Scene& /*scene*/) {
    InstantiateStage(BattleScene::kSceneTemplate);
}

void BattleScenes::BuildPkScene(engine::Scene& /*scene*/) {
    InstantiateStage(PkScene::kSceneTemplate);
}

void BattleScenes::InstantiateStage(const char* stageTemplate) {
    // The template is instantiated with no parent. A result without a root object is only logged
    // with its path; the builder still returns normally, so the scene comes up without its stage.
    if (!engine::Template::Instantiate(stageTemplate, nullptr).root)
        engine::Log::Error(std::string("战斗场景模板缺失：") + stageTemplate);
}
