/*
 * Makes the scene's tuning values settable by name and publishes the live component through a
 * static handle. Awake sets that handle and installs the lookup for the slam distance in the view
 * hooks; OnDestroy clears the handle again.
 */
#include "battle/scenes/BattleConfigData.h"

#include "battle/units/BattleViewHooks.h"

// The table is built on the first call and shared afterwards. Each string is the name its member
// is known by outside the code, so renaming a member must not change the string by accident.
const engine::FieldTable& BattleConfigData::Fields() {
    using C = BattleConfigData;
    static const engine::FieldTable table{
        engine::Field("mLineAttackSameEnemyNeedDis", &C::mLineAttackSameEnemyNeedDis),
        engine::Field("mLineDisAdditionBaseDis", &C::mLineDisAdditionBaseDis),
        engine::Field("mComposeTreasureNeedNum", &C::mComposeTreasureNeedNum),
        engine::Field("mCanDrawLineMaxDis", &C::mCanDrawLineMaxDis),
        engine::Field("mAutoFightAdditionalConsumeMp", &C::mAutoFightAdditionalConsumeMp),
        engine::Field("mAutoFightSafePosRange", &C::mAutoFightSafePosRange),
        engine::Field("mAutoFightSafePosProbability", &C::mAutoFightSafePosProbability),
        engine::Field("mRefreshTreasureNeedMoney", &C::mRefreshTreasureNeedMoney),
        engine::Field("mTurretBasePosX", &C::mTurretBasePosX),
        engine::Field("mTurretBasePosY", &C::mTurretBasePosY),
        engine::Field("mTurretBaseIntervalX", &C::mTurretBaseIntervalX),
        engine::Field("mTurretBaseIntervalY", &C::mTurretBaseIntervalY),
        engine::Field("mLineAttackMoveSpeed", &C::mLineAttackMoveSpeed),
        engine::Field("mLineAttackStaticTime", &C::mLineAttackStaticTime),
        engine::Field("mTalentClassNum", &C::mTalentClassNum),
        engine::Field("mDefaultPickUpRange", &C::mDefaultPickUpRange),
        engine::Field("mPrefabObjectList", &C::mPrefabObjectList),
        engine::Field("mPrefabNumList1", &C::mPrefabNumList1),
        engine::Field("mPrefabStringList", &C::mPrefabStringList),
        engine::Field("mPrefabNumList2", &C::mPrefabNumList2),
        engine::Field("mUseAceDisMinDis", &C::mUseAceDisMinDis),
        engine::Field("mUseAceDisMaxDis", &C::mUseAceDisMaxDis),
        engine::Field("mFreeRefreshTalentNum", &C::mFreeRefreshTalentNum)};
    return table;
}

// Can be called with no battle scene alive: the instance handle then yields null and the default
// constant is returned, so callers need no check of their own.
float BattleConfigData::LineDisAdditionBaseDis() {
    const BattleConfigData* config = Instance();
    return config ? config->mLineDisAdditionBaseDis : BattleWorld::kDefaultLineDisAdditionBaseDis;
}

void BattleConfigData::Awake() {
    sInstance = engine::Handle<BattleConfigData>(this);
    // The hook receives a static function, not one bound to this component. It looks up the
    // instance on each call, so it stays callable after this component is destroyed and follows
    // whichever instance is current.
    BattleViewHooks::Instance().lineDisAdditionBaseDis = LineDisAdditionBaseDis;
}

// The scene that made it goes with it; a later scene's instance stays.
void BattleConfigData::OnDestroy() {
    if (sInstance.Get() == this) sInstance = {};
}
