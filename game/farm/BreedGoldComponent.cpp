#include "farm/BreedGoldComponent.h"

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
