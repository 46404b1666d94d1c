/*
 * Toggles the manager's food mode on a tap that is not over the interface.
 */
#include "farm/BreedFoodComponent.h"

#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "model/GameFunction.h"

void BreedFoodComponent::OnMouseUpAsButton(engine::PointerEventData& /*data*/) {
    if (BreedScene::IsPointerOverUi() || !GameFunction::IsUnlockFeed(true)) return;
    BreedManager& manager = BreedManager::Instance();
    manager.mIsFoodMode ? manager.StopFoodMode() : manager.StartFoodMode();
    // The mode is read after the switch, so the object shows the new state.
    if (BreedScene* scene = manager.mScene.Get())
        if (engine::GameObject* open = scene->mFoodOpenObject.Get()) open->SetActive(manager.mIsFoodMode);
}
