#pragma once
#include <string>
#include <vector>

#include "battle/units/BattleWorld.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

// Tuning values of the chapter battle scene: the view templates the scene's pool pre-creates and
// the ground slam's base distance. Most other values are kept for the designers and read by
// nothing.
class BattleConfigData : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    // The component of the most recently created battle scene; null once it is destroyed.
    static BattleConfigData* Instance() { return sInstance.Get(); }
    // mLineDisAdditionBaseDis of the instance, the default without one.
    static float LineDisAdditionBaseDis();

    void Awake() override;
    void OnDestroy() override;

    float mLineAttackSameEnemyNeedDis = 2.5f;
    float mLineDisAdditionBaseDis = BattleWorld::kDefaultLineDisAdditionBaseDis;
    int mComposeTreasureNeedNum = 3;
    int mCanDrawLineMaxDis = 30;
    float mAutoFightAdditionalConsumeMp = 1.2f;
    float mAutoFightSafePosRange = 3;
    float mAutoFightSafePosProbability = 0.3f;
    int mRefreshTreasureNeedMoney = 10;
    float mTurretBasePosX = 0;
    float mTurretBasePosY = 0;
    float mTurretBaseIntervalX = 0.5f;
    float mTurretBaseIntervalY = 0.5f;
    float mLineAttackMoveSpeed = 40;
    float mLineAttackStaticTime = 0.2f;
    int mTalentClassNum = 4;
    int mDefaultPickUpRange = 2;
    // View template keys; entry i is pooled mPrefabNumList1[i] times under its object's name.
    std::vector<std::string> mPrefabObjectList;
    std::vector<int> mPrefabNumList1;
    std::vector<std::string> mPrefabStringList;
    std::vector<int> mPrefabNumList2;
    float mUseAceDisMinDis = 0;
    float mUseAceDisMaxDis = 0;
    int mFreeRefreshTalentNum = 1;

  private:
    static inline engine::Handle<BattleConfigData> sInstance;
};
