#pragma once
#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/BattleManagerBase.h"
#include "battle/units/BattleSceneHost.h"
#include "engine/core/Handle.h"

struct BattleChapterData;

// The logic core of a chapter battle (a main-line level or an occupy-land battle): the shared
// manager core plus the chapter's own frame step (the result dialog at once, the path map marked),
// the line-up cells, summons made from a creator and the chapter's camera. One plain singleton for
// the whole run; the battle scene binds itself to it when it starts.
class BattleManager : public BattleManagerBase {
  public:
    static BattleManager& Instance();
    // A fresh instance (test harness, and the reset between tests).
    static void ResetInstance();

    BattleManager();
    ~BattleManager() override;

    // A new battle: fresh list, keys, clock and totals; the speed rate and auto fight carry over.
    // Seeds the battle's random source and binds this manager as the chapter world.
    void Init();
    void OpenBattleScene(const BattleChapterData& battleData);
    void BattleUpdate(float time);
    void UpdateMapMsg(float time);

    BattleSceneHost* GetSceneHost() const override { return mScene.Get(); }
    float GetLineDisAdditionBaseDis() const override;

    // Unit creation (the blank records the scene fills, and summons).
    BattleUnitObjectData* CreatePlayerData();
    BattleUnitObjectData* CreateEnemyData();
    // "Creater" (BattleUnitObjectData*), "EnemyId" (string), "Position" (engine::Vector3): a unit of
    // the creator's camp, cell and values. A wave's spawn has no "Creater": an enemy with its row's
    // values at "ChapterValueScale" (float).
    BattleUnitObjectData* CreateEnemyDataByConfig(const std::map<std::string, std::any>& config);
    void CreateEnemyUnitByConfig(const std::map<std::string, std::any>& config) override;
    void CreateEnemyUnit();
    // The open cell of the unit's camp grid under the unit: its world point (z 0), its grid
    // coordinates; (-1, -1, 0) for none.
    engine::Vector3 GetFormationPos(const BattleUnitObjectData& data) const;
    engine::Vector3 GetFormationBasePos(const BattleUnitObjectData& data) const;
    // Every active unit with a view shows or hides its career icon.
    void SetAllUnitTypePaint(bool key) const;
    std::pair<int, int> GetFreeFormationPos() const;
    bool IsFreeFormationPos(std::pair<int, int> pos) const;
    float GetCurCameraOrthographicSize() const;

    // The ids of the eleven skills every battle preloads, in preload order.
    static const std::vector<std::string>& FixedSkillIds();
    // The eleven fixed skill assets, then every talent's SkillConfig in table order.
    static std::vector<std::string> BattlePreloadList();

    engine::Handle<BattleSceneHost> mScene;
    float mBattleProcessTotalTimer = 0;
    float mBattleProcessEnemyTimer = 0;
};
