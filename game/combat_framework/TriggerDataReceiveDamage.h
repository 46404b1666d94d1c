#pragma once
#include "combat_framework/TriggerDataBase.h"

namespace Vorn::Combat {

class UnitEntity;

// A damage event: who hit whom, how hard, and whether it was a critical hit.
class TriggerDataReceiveDamage : public TriggerDataBase {
  public:
    UnitEntity* mAttackUnit = nullptr;
    UnitEntity* mAttackedUnit = nullptr;
    int mDamage = 0;
    bool mIsCrit = false;
};

}  // namespace Vorn::Combat
