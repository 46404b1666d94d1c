#pragma once
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

// A pooled projectile or effect view plays its animation from the start again: the current entry
// of track 0 is set anew with its own loop flag.
inline void RestartCurrentAnimation(engine::SkeletonAnimation* skeleton) {
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->GetState();
    const engine::TrackEntryPtr current = state.GetCurrent(0);
    if (!current || !current->animation) return;
    state.SetAnimation(0, current->animation->name, current->loop);
}
