#pragma once
#include <string>
#include <vector>

#include "combat_framework/BattleStatus.h"
#include "combat_framework/GroupType.h"
#include "combat_framework/MulticastCallback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"
#include "skill_assets/Range.h"
#include "skill_assets/combat/DamageRangeConfig.h"

namespace Vorn::Combat {

class UnitEntity;

// Hosts one battle of the framework in its scene: owns the master entity for the life of its
// object, keeps the two teams and drives the framework every frame and fixed step while the
// battle runs. Nothing advances in any other status.
class BattleContext : public CustomBehaviour {
  public:
    static inline BattleContext* Instance = nullptr;

    engine::Handle<engine::GameObject> mBattleRoot;
    std::vector<UnitEntity*> mSelfTeamList;
    std::vector<UnitEntity*> mEnemyTeamList;
    UnitEntity* mPlayerUnit = nullptr;
    BattleStatus mGameStatus = BattleStatus::None;
    // Component classes every new unit gets, by their registered names.
    std::string mAIComponentType = "DefaultAIComponent";
    std::string mBehaviorComponentType = "BehaviorComponent";
    std::vector<std::string> mExpandComponentList;
    bool mIsAIEnable = true;
    float mTimeScale = 1;

    MulticastCallback<UnitEntity*> OnUnitInitAfter;
    MulticastCallback<> OnEnemyClear;
    MulticastCallback<> OnSelfClear;
    MulticastCallback<UnitEntity*> OnUnitDead;
    MulticastCallback<float> OnFixedUpdate;
    MulticastCallback<UnitEntity*, int, int> OnHpChanged;

    bool mIsRunning() const { return mGameStatus == BattleStatus::Running; }
    // Whether the battle of the current context is paused; what moves on engine time (bullets,
    // contact reports) holds still then.
    static bool IsPaused() { return Instance && Instance->mGameStatus == BattleStatus::Pasue; }
    float mTimeDelta() const;
    float mFixedDeltaTime() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void StartBattle();
    void ResetBattle();
    void PasueBattle() { mGameStatus = BattleStatus::Pasue; }
    void ResumeBattle();
    void RevertBattle() { mGameStatus = BattleStatus::None; }
    void EndBattle() { mGameStatus = BattleStatus::GameOver; }

    void AddUnitEntity(UnitEntity* unit);
    void RemoveUnitEntity(UnitEntity* unit);

    UnitEntity* FindFirstEnemyUnit(GroupType selfGroupType) const;
    // Nearest unit whose border distance lies in the range; the group is relative to the unit:
    // EnemyTeam is the other side, SelfTeam its own, anything else both.
    UnitEntity* FindNearUnit(UnitEntity* unit, GroupType groupType, Range range) const;
    UnitEntity* FindNearEnemy(const UnitEntity* unit, Range range) const;
    // The asking unit itself when the range ends at 0 or below.
    UnitEntity* FindNearFriend(UnitEntity* unit, Range range) const;
    // The units a damage range hits, seen from the attacker's side.
    std::vector<UnitEntity*> GetTargetUnits(const DamageRangeConfig& damageRangeConfig,
                                            UnitEntity* targetUnit, engine::Vector3 centerPoint,
                                            float rotation, GroupType affectGroupType,
                                            GroupType attackerGroupType) const;
    std::vector<UnitEntity*> GetUnitsByCircleRange(engine::Vector3 centerPosition, float minRange,
                                                   float maxRange, GroupType targetGroupType) const;

  private:
    static void CallGameStart(const std::vector<UnitEntity*>& team);
    // Earliest of the nearest units that are not immune; none when no border distance is in range.
    static UnitEntity* FindNearTarget(const std::vector<UnitEntity*>& list, engine::Vector3 centerPosition,
                                      Range range);
    std::vector<UnitEntity*> InSector(engine::Vector3 centerPoint, float rotation,
                                      const DamageRangeConfig& config, GroupType filter) const;
};

}  // namespace Vorn::Combat
