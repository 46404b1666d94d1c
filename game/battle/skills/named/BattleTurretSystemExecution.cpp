/*
 * Logs a warning and finishes the skill at its first unfinished update.
 */
#include "battle/skills/named/BattleTurretSystemExecution.h"

#include "framework/Log.h"

void BattleTurretSystemExecution::BattleUpdate(float /*time*/) {
    if (mIsFinish) return;
    Log::Warning("炮塔体系技能没有可执行的内容，立即结束");
    FinishExecution();
}
