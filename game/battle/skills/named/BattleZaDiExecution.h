#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"

// A ground slam: the scene shakes and "Sound/baozha" plays, then a fan of shock waves, each on its
// trigger draw, whose reach and damage grow with the distance moved in a line ("AlreadyMoveLineDis").
class BattleZaDiExecution : public BattleNamedBulletExecution {
  public:
    static constexpr const char* kSlamSound = "Sound/baozha";
    static constexpr float kShakeDuration = 1;
    static constexpr float kShakeStrength = 0.12f;

    // The shake and the sound once per use, whether or not a wave fires; then the waves.
    void ExecuteUpdate(float time) override;
    float GetDamageRate() override;
    float GetDamageRange() const;
    float GetScale(float value) const;
    // 1 + the moved distance over the battle's base distance; 1 without a distance or with a base
    // distance of 0.
    float GetLineFactor() const;

  protected:
    BulletFiring MakeFiring() override;
};
