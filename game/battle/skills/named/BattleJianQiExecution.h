#pragma once
#include "battle/skills/named/BattleNamedBulletExecution.h"
#include "skill_assets/AttributeType.h"

// A fan of sword waves: one more per whole JianGangZhanNum, each wider and hitting more enemies
// with the other JianGangZhan attributes.
class BattleJianQiExecution : public BattleNamedBulletExecution {
  public:
    BattleJianQiExecution();

    float GetDamageRate() override;
    float GetJianQiDamageRange() const;
    float GetJianQiScale(float value) const;
    int GetJianQiCanAttackNum(int value) const;

  protected:
    // The attributes a blade fan grows with, and whether its animation waits for mIsChangeAnim.
    struct FanAttributes {
        AttributeType damage;
        AttributeType num;
        AttributeType scale;
        AttributeType additionalEnemyNum;
        bool animationOnlyWhenChangeAnim;
    };
    explicit BattleJianQiExecution(FanAttributes attributes) : mFan(attributes) {}

    BulletFiring MakeFiring() override;

  private:
    FanAttributes mFan;
};
