#pragma once

class SkillConfig_Common;

// What every named projectile skill keeps of its template when it is set up: the first template's
// collision range, from which its scaled collision range is figured, and the template's default
// projectile scale (kept as the template writes it; nothing reads it).
struct BulletSkillBase {
    // Takes both from the template; a template without projectiles keeps range 0 (logged).
    void Init(const SkillConfig_Common& config);
    // The base collision range times the member's power factor.
    float CollisionRange(float powerFactor) const { return mBaseDamageRange * powerFactor; }

    float mBaseDamageRange = 0;
    float mBaseScale = 1;
};
