/*
 * Makes the farm known to the engine by name: components for templates, factories for the two
 * effect types, and a builder for the main scene. Nothing of the farm is created here; the
 * registered functions do that when they are called.
 */
#include "farm/FarmRegistration.h"

#include "battle/effects/BattleEffectObjectUnit.h"
#include "engine/core/Scene.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Template.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BreedBuildingComponent.h"
#include "farm/BreedFoodComponent.h"
#include "farm/BreedGoldComponent.h"
#include "farm/BreedHoleComponent.h"
#include "farm/BreedMantisComponent.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedScene.h"
#include "farm/BreedSellComponent.h"
#include "farm/BreedTreeComponent.h"
#include "framework/MainSceneParts.h"

void FarmRegistration::Register() {
    using engine::ComponentRegistry;
    // The strings are the lookup keys, separate from the class names, so renaming a class must
    // leave its string alone unless the templates that use it change too.
    ComponentRegistry::Register<BreedMantisComponent>("BreedMantisComponent");
    ComponentRegistry::Register<BreedScene>("BreedScene");
    ComponentRegistry::Register<BreedNestComponent>("BreedNestComponent");
    ComponentRegistry::Register<BreedBuildingComponent>("BreedBuildingComponent");
    ComponentRegistry::Register<BreedSellComponent>("BreedSellComponent");
    ComponentRegistry::Register<BreedGoldComponent>("BreedGoldComponent");
    ComponentRegistry::Register<BreedFoodComponent>("BreedFoodComponent");
    ComponentRegistry::Register<BreedHoleComponent>("BreedHoleComponent");
    ComponentRegistry::Register<BreedTreeComponent>("BreedTreeComponent");
    // The factory makes a fresh record on each call and hands its ownership to the caller, so
    // coins do not share state through it.
    BattleEffectObjectUnit::RegisterEffectType(BattleEffectGoldData::kEffectType,
                                               [] { return std::make_unique<BattleEffectGoldData>(); });
    BattleEffectObjectUnit::RegisterEffectType(BattleEffectFoodData::kEffectType,
                                               [] { return std::make_unique<BattleEffectFoodData>(); });
    // The scene argument goes unused, because the farm is built entirely from its template.
    MainSceneParts::Register(
        "Farm", [](engine::Scene&) { engine::Template::Instantiate(BreedScene::kFarmTemplate, nullptr); });
}
