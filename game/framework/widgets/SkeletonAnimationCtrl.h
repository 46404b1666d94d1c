#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SkeletonAnimation;
}

// After each animation of the skeleton on the same object completes, plays a random one of its
// animations once.
class SkeletonAnimationCtrl : public engine::Component {
  public:
    void Start() override;
    void PlayAnim();
    void PlayAnim(const std::string& animName);

    engine::Handle<engine::SkeletonAnimation> mSkeletonAnim;
    std::vector<std::string> mAinmNames;
};
