/*
 * Ties the battle's component classes to the names templates use for them, then passes on the demo
 * scene's builder and lets the battle scenes and the skills add their own entries.
 */
#include "battle/BattleRegistration.h"

#include "battle/demo/BattleDemo.h"
#include "battle/scenes/BattleConfigData.h"
#include "battle/scenes/BattlePositionComponent.h"
#include "battle/scenes/BattlePositionControllComponent.h"
#include "battle/scenes/BattlePositionGroupComponent.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/scenes/BattleShowInfoManager.h"
#include "battle/scenes/BattleSuperSkillComponent.h"
#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"

// Each string is a lookup key of its own, separate from the C++ class name. A class may be renamed
// freely, but its key must stay as templates spell it, including the double l in
// BattlePositionControllComponent.
void BattleRegistration::Register() {
    engine::ComponentRegistry::Register<BattleUnitConfig>("BattleUnitConfig");
    engine::ComponentRegistry::Register<UnitCanvasComponent>("UnitCanvasComponent");
    engine::ComponentRegistry::Register<BattleConfigData>("BattleConfigData");
    engine::ComponentRegistry::Register<BattlePositionComponent>("BattlePositionComponent");
    engine::ComponentRegistry::Register<BattlePositionGroupComponent>("BattlePositionGroupComponent");
    engine::ComponentRegistry::Register<BattlePositionControllComponent>("BattlePositionControllComponent");
    engine::ComponentRegistry::Register<BattleShowInfoManager>("BattleShowInfoManager");
    engine::ComponentRegistry::Register<BattleSuperSkillComponent>("BattleSuperSkillComponent");
    // The builder goes in as a function under the scene's name; it is not called on this line.
    engine::World::Instance().RegisterScene(BattleDemo::kSceneName, BattleDemo::Build);
    BattleScenes::Register();
    BattleSkillsRegistration::Register();
}
