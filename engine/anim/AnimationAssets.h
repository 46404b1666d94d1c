#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// Skeleton files and animator controllers by asset key, each read once and shared by every object
// that uses it. A key that is missing or broken logs an error and gives null (again each time, so
// a fixed file is read on the next try).
class AnimationAssets {
  public:
    static std::shared_ptr<const SkeletonData> Skeleton(const std::string& key);
    static std::shared_ptr<const AnimatorControllerData> Controller(const std::string& key);
};

}  // namespace engine
