#pragma once
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "tables/TableTypes.h"

// A farm building of one upgrade: one model per building level, and the skeletons that play its
// level-up, its being hit (the stake) and its watering (the flower).
class BreedBuildingComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kAttackedDelay = 0.8f;

    void PlayLvupAni();
    void PlayAttacked();
    void PlayWater();
    // Every level model hidden but the one of the level's Build (1-based).
    void ShowLevelModel(int build);

    StrengthType mBuildingId = StrengthType::Hp;
    engine::Handle<engine::GameObject> mRootObject;
    std::vector<engine::Handle<engine::GameObject>> mBuildingLevelObject;
    engine::Handle<engine::SkeletonAnimation> mAnimLvup;
    std::vector<engine::Handle<engine::SkeletonAnimation>> mSkeletonAnimation;

  private:
    void PlayAll(const std::string& animation);
};
