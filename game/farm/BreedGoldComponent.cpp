/*
 * Turns a release on a coin into a pick on its record, and plays the coin's pick and vanish
 * animations behind flags that keep repeated calls from restarting them.
 */
#include "farm/BreedGoldComponent.h"

#include "farm/BattleEffectGoldData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"

const engine::FieldTable& BreedGoldComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("mControllObject", &BreedGoldComponent::mControllObject),
        engine::Field("mCanControll", &BreedGoldComponent::mCanControll),
        engine::Field("mAnimGold", &BreedGoldComponent::mAnimGold),
    };
    return table;
}

void BreedGoldComponent::Pick() {
    if (mIsPick) return;
    mIsPick = true;
    if (engine::SkeletonAnimation* coin = mAnimGold.Get()) coin->GetState().SetAnimation(0, "shiqu", false);
}

void BreedGoldComponent::Disappear() {
    if (mIsDisappear) return;
    mIsDisappear = true;
    if (engine::SkeletonAnimation* coin = mAnimGold.Get()) coin->GetState().SetAnimation(0, "xiaoshi", false);
}

// The gold tutorial takes the tap through the interface.
void BreedGoldComponent::OnMouseUp(engine::PointerEventData& /*data*/) {
    if (!BreedManager::Instance().mIsGuidePickGold && BreedScene::IsPointerOverUi()) return;
    // The release goes to the record, not to this component's own Pick, which only sets its flag
    // and starts the animation.
    if (mCanControll && mBattleEffectGoldData) mBattleEffectGoldData->Pick();
}
