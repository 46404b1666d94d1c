/*
 * Plays a building's level-up, hit and watering animations on the skeletons named in its field
 * table, and switches between its level models by build number.
 */
#include "farm/BreedBuildingComponent.h"

const engine::FieldTable& BreedBuildingComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("mBuildingId", &BreedBuildingComponent::mBuildingId),
        engine::Field("mRootObject", &BreedBuildingComponent::mRootObject),
        engine::Field("mBuildingLevelObject", &BreedBuildingComponent::mBuildingLevelObject),
        engine::Field("mAnimLvup", &BreedBuildingComponent::mAnimLvup),
        engine::Field("mSkeletonAnimation", &BreedBuildingComponent::mSkeletonAnimation),
    };
    return table;
}

void BreedBuildingComponent::PlayLvupAni() {
    if (engine::SkeletonAnimation* lvup = mAnimLvup.Get())
        lvup->GetState().SetAnimation(0, "animation", false);
}

void BreedBuildingComponent::PlayAttacked() {
    // The hit animation starts 0.8 s after the call, while watering goes through the same PlayAll
    // at once.
    StartSchedulerOnce([this] { PlayAll("animation"); }, kAttackedDelay);
}

void BreedBuildingComponent::PlayWater() {
    PlayAll("dishui");
}

void BreedBuildingComponent::PlayAll(const std::string& animation) {
    for (const auto& skeleton : mSkeletonAnimation)
        if (skeleton) skeleton->GetState().SetAnimation(0, animation, false);
}

void BreedBuildingComponent::ShowLevelModel(int build) {
    // Build 3 activates index 2 and hides the rest; a build of 0, or one past the list, hides
    // every model.
    for (size_t i = 0; i < mBuildingLevelObject.size(); ++i)
        if (mBuildingLevelObject[i]) mBuildingLevelObject[i]->SetActive(static_cast<int>(i) == build - 1);
}
