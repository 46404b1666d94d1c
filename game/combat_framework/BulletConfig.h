#pragma once
#include <string>

#include "skill_assets/combat/ToggleClass.h"

namespace Vorn::Combat {

// How a bullet looks and flies: its template key, scale and speed in units per second.
struct BulletConfig : ToggleClass {
    std::string mBulletRes;
    float mScale = 1;
    float mBulletCurvature = 0;  // stored, read by no code
    float mBulletSpeed = 4;
    bool mBulletAutoAim = true;
};

}  // namespace Vorn::Combat
