/*
 * Steps the AI before the current action, so an action the AI sets is stepped in the same frame.
 */
#include "battle/units/BattleHeroObjectData.h"

#include "battle/units/BattleBaseAI.h"
#include "battle/units/BattleExecution.h"

void BattleHeroObjectData::UpdateAI(float time) {
    if (mIsStatic || mIsDead || mIsHide) return;
    mBattleBaseAI->BattleUpdate(time);
    if (mCurAction) mCurAction->BattleUpdate(time);
}
