#pragma once
#include "battle/skills/named/BattleJianQiExecution.h"

// The ultimate blade fan: the sword-wave fan grown by the MiJianJueYing attributes, its animation
// only when the template asks for it.
class BattleMiJianJueYingExecution : public BattleJianQiExecution {
  public:
    BattleMiJianJueYingExecution()
        : BattleJianQiExecution(FanAttributes{
              AttributeType::MiJianJueYingDamage, AttributeType::MiJianJueYingNum,
              AttributeType::MiJianJueYingScale, AttributeType::MiJianJueYingAdditionalEnemyNum, true}) {}
};
