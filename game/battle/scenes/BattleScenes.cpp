#include "battle/scenes/BattleScenes.h"

#include "battle/scenes/BattleScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Template.h"
#include "framework/Constant.h"

void BattleScenes::Register() {
    engine::ComponentRegistry::Register<BattleScene>("BattleScene");
    engine::World::Instance().RegisterScene(Constant::BattleScene, BuildBattleScene);
}

void BattleScenes::BuildBattleScene(engine::Scene& /*scene*/) {
    if (!engine::Template::Instantiate(BattleScene::kSceneTemplate, nullptr).root)
        engine::Log::Error(std::string("战斗场景模板缺失：") + BattleScene::kSceneTemplate);
}
