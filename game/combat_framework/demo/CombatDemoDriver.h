#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat_framework/GroupType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vorn::Combat {

class BattleContext;
class BuffDataObject;
class GameUnitView;
class SkillAbilityEntity;
class UnitEntity;
struct UnitDataObject;

// Runs the combat demonstration: builds both teams from the demo's unit assets, starts the battle,
// decides what a hit does, does each skill's work at its release key point, and plays round after
// round: a cleared side, or 60 s of battle time, ends a round; 3 s later the next one begins.
class CombatDemoDriver : public CustomBehaviour {
  public:
    static constexpr const char* kLabel = "combatdemo";
    static constexpr float kWallX = 5.4f;
    static constexpr float kRoundTime = 60;
    static constexpr float kStartDelay = 1;
    static constexpr float kNextRoundDelay = 3;

    static CombatDemoDriver* Instance() { return sInstance; }

    engine::Handle<engine::Text> mRoundLabel;
    engine::Handle<engine::Text> mStatusLabel;

    int mRound = 0;
    float mBattleTime = 0;
    bool mIsRoundOver = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The AI released a skill or an attack: its effect comes at the animation's key point.
    void OnReleased(UnitEntity* unit, SkillAbilityEntity* skill, UnitEntity* target, bool isAttack);
    // Miss, damage, crit, their events and death, by the seeded random source.
    void ApplyHit(UnitEntity* attacker, UnitEntity* target, bool isSkill);

    // The buttons.
    void Pause();
    void Resume();
    void Reset();

  private:
    BattleContext& Context() const;
    void Preloaded();
    void BuildTeams();
    GameUnitView* PlaceUnit(const std::string& unitId, GroupType group, float x);
    void StartRound();
    void EndRound(const std::string& result);
    void Subscribe();
    void RegisterEventBuffs(UnitEntity* unit);
    void ShowStatus(const std::string& status);

    void SkillWork(UnitEntity* unit, const std::string& skillId, UnitEntity* target, bool isAttack);
    void Whirl(UnitEntity* unit);
    void FireArrow(UnitEntity* unit, UnitEntity* target, bool isSkill);
    void FireOrb(UnitEntity* unit, UnitEntity* target);
    void StunField(UnitEntity* unit, engine::Vector3 point);
    void Stun(UnitEntity* caster, UnitEntity* target);
    void PlaceEffect(const std::string& res, UnitEntity* unit, bool attach, float time);

    static inline CombatDemoDriver* sInstance = nullptr;
    int64_t mNextRoundTimer = -1;
    int64_t mStartTimer = -1;
    std::shared_ptr<const BuffDataObject> mStunBuff;
};

}  // namespace Vorn::Combat
