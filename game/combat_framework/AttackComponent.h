#pragma once
#include "combat_framework/Component.h"

namespace Vorn::Combat {

// The unit's attack cool-down, counting down faster with attack speed.
class AttackComponent : public Component {
  public:
    float mAttackIntervalTime = 0;

    void Update(float dt) override;
    void SetCoolTime(float interval) { mAttackIntervalTime = interval; }
    void ResetCoolTime() { mAttackIntervalTime = GetTotalCoolTime(); }
    void ClearCoolTime() { mAttackIntervalTime = 0; }
    float GetTotalCoolTime() const { return 2; }
};

}  // namespace Vorn::Combat
