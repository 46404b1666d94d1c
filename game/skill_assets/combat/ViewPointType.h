#pragma once

namespace Vorn::Combat {

// Attachment points of a unit's model.
enum class ViewPointType {
    Root = 0,
    HardTop = 1,
    Body = 2,
    Foot = 3,
    BulletLaunch = 4,
    WeaponBind = 5,
};

}  // namespace Vorn::Combat
