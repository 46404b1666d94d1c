#pragma once
#include "skill_assets/AttackType.h"

class BattleUnitObjectData;

// One blow: who dealt it and how much. A projectile hands the same record to every unit it hits,
// and each hit reduces it in place.
class BattleHurtData {
  public:
    // Copies the blow from data; the print flag stays this record's own.
    void Clone(const BattleHurtData& data) {
        mAttacker = data.mAttacker;
        mDamage = data.mDamage;
        mIsCrit = data.mIsCrit;
        mAttackType = data.mAttackType;
    }

    // None for blows without an attacker (the farm's taps).
    BattleUnitObjectData* mAttacker = nullptr;
    float mDamage = 0;
    bool mIsCrit = false;
    AttackType mAttackType = AttackType::NONE;
    bool mPrintDamage = true;
};
