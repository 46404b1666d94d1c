/*
 * Keeps a skeleton moving by chaining clips: Start hooks the animation state's completion
 * callback, and a completed clip plays a randomly picked one unlooped on track 0, whose own
 * completion continues the chain.
 */
#include "framework/widgets/SkeletonAnimationCtrl.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

void SkeletonAnimationCtrl::Start() {
    mSkeletonAnim = GetGameObject()->GetComponent<engine::SkeletonAnimation>();
    if (!mSkeletonAnim) {
        Log::Error("SkeletonAnimationCtrl: 当前节点没有骨骼动画");
        return;
    }
    mAinmNames = mSkeletonAnim->Data().AnimationNames();
    // The callback holds a handle instead of a bare this, so a completion after the component is
    // gone does nothing.
    engine::Handle<SkeletonAnimationCtrl> self(this);
    mSkeletonAnim->GetState().onComplete = [self](engine::TrackEntry&) {
        if (self) self->PlayAnim();
    };
}

void SkeletonAnimationCtrl::PlayAnim() {
    PlayAnim(RandomHelper::RandomItem(mAinmNames));
}

void SkeletonAnimationCtrl::PlayAnim(const std::string& animName) {
    if (mSkeletonAnim && !animName.empty()) mSkeletonAnim->GetState().SetAnimation(0, animName, false);
}
