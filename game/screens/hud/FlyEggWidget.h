#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "model/MantisEggInfo.h"

namespace engine {
class Image;
class SkeletonGraphic;
}  // namespace engine

// The egg that flies from its nest into the warehouse: dressed for the egg's model when it lands.
class FlyEggWidget : public CustomBehaviour {
  public:
    static constexpr const char* kAnimation = "wancheng";
    static constexpr const char* kSlots[] = {"luan2", "luan3", "luan"};

    static const engine::FieldTable& Fields();

    void InitEgg(const MantisEggInfo& eggInfo) { mMantisEggInfo = eggInfo; }
    void PlayAnim();

    engine::Handle<engine::SkeletonGraphic> mSkeletonG;
    engine::Handle<engine::Image> mEggIcon;
    MantisEggInfo mMantisEggInfo;
};
