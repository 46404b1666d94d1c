/*
 * Keeps one hint at a time: Init stores it, activates the node and starts the hand at the object's
 * canvas centre, and the next primary release seen by Update undoes all three through StopGuide.
 */
#include "guide/GuideUnforceNode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Log.h"

const engine::FieldTable& GuideUnforceNode::Fields() {
    static const engine::FieldTable t = {engine::Field("mHand", &GuideUnforceNode::mHand)};
    return t;
}

void GuideUnforceNode::Init(const UnforceGuideItem& item) {
    engine::GameObject* position = item.mPositionObj.Get();
    if (!position) {
        Log::Warning("软引导未设置显示位置");
        return;
    }
    mGuideItem = item;
    GetGameObject()->SetActive(true);
    if (GuideHand* hand = mHand.Get()) {
        const engine::RectTransform* rect = engine::RectTransform::Of(position);
        hand->StartClickGuideByPos(rect ? rect->GetCanvasCenter() : engine::Vector2{});
    }
}

void GuideUnforceNode::StopGuide() {
    // The stored hint doubles as the running flag, so a release with none stored touches neither
    // the hand nor the node.
    if (!mGuideItem) return;
    if (GuideHand* hand = mHand.Get()) hand->EndGuide();
    mGuideItem.reset();
    GetGameObject()->SetActive(false);
}

void GuideUnforceNode::Update() {
    CustomBehaviour::Update();
    if (engine::EventSystem::Instance().PrimaryReleasedThisFrame()) StopGuide();
}
