/*
 * Turns a tap into the talent canteen dialog; a pointer over UI ends the handling first, so the
 * unlock check is not even called.
 */
#include "farm/BreedTreeComponent.h"

#include "engine/core/Log.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"

void BreedTreeComponent::OnMouseUpAsButton(engine::PointerEventData& /*data*/) {
    ENGINE_LOG_INFO("BreedTreeComponent BreedTreeComponent BreedTreeComponent");
    if (BreedScene::IsPointerOverUi() || !GameFunction::IsUnlockCave(true)) return;
    GameUi::CreateDialog(Constant::TalentCanteenDialog);
}
