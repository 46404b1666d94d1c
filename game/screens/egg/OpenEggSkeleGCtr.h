#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class SkeletonGraphic;
}

// The egg-break animation part of the egg screen: dresses the skeleton for the egg's kind, plays
// the break once with its sound and calls back at 1.8 s (the child is revealed) and 2.14 s (over).
class OpenEggSkeleGCtr : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    static constexpr float kRevealTime = 1.8f;
    static constexpr float kEndTime = 2.14f;
    static constexpr const char* kBreakSound = "Sound/eggBroken.mp3";
    static constexpr const char* kAnimation = "animation";
    static constexpr const char* kSlots[] = {"guangquan", "liangguang", "lianghen", "luan"};

    void PlayAnim(int eggId, std::function<void()> callBack, std::function<void()> callBack1);

    engine::Handle<engine::SkeletonGraphic> mSkeleG;
};
