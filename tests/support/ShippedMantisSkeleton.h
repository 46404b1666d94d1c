#pragma once
#include <memory>

#include "engine/anim/SkeletonData.h"

namespace testing_support {

// Opens the shipped asset catalogue and design tables and reads the shipped mantis skeleton; null
// (with a test failure) when it is missing.
std::shared_ptr<const engine::SkeletonData> OpenShippedMantisSkeleton();

}  // namespace testing_support
