/*
 * Ends the skill at its first unfinished update, after logging a warning.
 */
#include "battle/skills/named/BattleSpiritSystemExecution.h"

#include "framework/Log.h"

void BattleSpiritSystemExecution::BattleUpdate(float /*time*/) {
    if (mIsFinish) return;
    Log::Warning("精灵体系技能没有可执行的内容，立即结束");
    FinishExecution();
}
