/*
 * Passes a tap on the hole to the scene's hero draw, provided the draw is unlocked and the pointer
 * is not over the interface.
 */
#include "farm/BreedHoleComponent.h"

#include "engine/core/Log.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "model/GameFunction.h"

void BreedHoleComponent::OnMouseUpAsButton(engine::PointerEventData& /*data*/) {
    if (!GameFunction::IsUnlcokDrawCardHeroMantis(true) || BreedScene::IsPointerOverUi()) return;
    ENGINE_LOG_INFO("BreedHoleComponent BreedHoleComponent BreedHoleComponent");
    if (BreedScene* scene = BreedManager::Instance().mScene.Get()) scene->OpenDrawCard();
}
