/*
 * Watches on every update whether the object's subtree should be hidden and switches its drawing
 * off after a delay, or back on at once. mIsHided records the last wish, not what is drawn: while
 * the delayed hide is pending it is already true and the subtree still draws. A change of wish is
 * what starts or cancels work, so steady updates end early.
 */
#include "framework/HideRender.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/DialogManager.h"

const engine::FieldTable& HideRender::Fields() {
    static const engine::FieldTable table{
        engine::Field("mIsHideWhenDialogOverall", &HideRender::mIsHideWhenDialogOverall),
        engine::Field("mIsHideWhenTabDialog", &HideRender::mIsHideWhenTabDialog),
        engine::Field("mIsTabDialogShow", &HideRender::mIsTabDialogShow)};
    return table;
}

void HideRender::Update() {
    CustomBehaviour::Update();
    const bool hide = WantsHidden();
    if (hide == mIsHided) return;
    mIsHided = hide;
    // A hide still pending must go first: if the dialog closes 0.2 s after opening, the old timer
    // would otherwise switch drawing off 0.3 s later with no dialog left.
    RemoveScheduler(mDelayChangeScheduler);
    mDelayChangeScheduler = -1;
    if (!hide) return SetRenderEnabled(true);
    mDelayChangeScheduler = StartSchedulerOnce(
        [this] {
            mDelayChangeScheduler = -1;
            SetRenderEnabled(false);
        },
        kHideDelay);
}

// Without a dialog manager (a scene without the interface root) no full-screen dialog can be open.
bool HideRender::WantsHidden() const {
    // Both flags are needed for the tab case; otherwise the dialog manager alone decides.
    if (mIsHideWhenTabDialog && mIsTabDialogShow) return true;
    const DialogManager* dialogs = DialogManager::Instance();
    return dialogs && dialogs->IsExistFullSceenDialog();
}

void HideRender::SetRenderEnabled(bool enabled) {
    std::vector<engine::Graphic*> graphics;
    GetGameObject()->GetComponentsInChildren(graphics, true);
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(enabled);
    std::vector<engine::SpriteRenderer*> renderers;
    GetGameObject()->GetComponentsInChildren(renderers, false);
    for (engine::SpriteRenderer* renderer : renderers) renderer->SetEnabled(enabled);
}
