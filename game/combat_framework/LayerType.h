#pragma once

namespace Vorn::Combat {

// Names of the contact layers a battle scene uses; kept for the scene's set-up, read by no code.
struct LayerType {
    static constexpr const char* LayerUnitSelf = "LayerUnitSelf";
    static constexpr const char* LayerUnitEnemy = "LayerUnitEnemy";
    static constexpr const char* LayerWall = "LayerWall";
    static constexpr const char* LayerFence = "LayerFence";
    static constexpr const char* LayerBullet = "LayerBullet";
};

}  // namespace Vorn::Combat
