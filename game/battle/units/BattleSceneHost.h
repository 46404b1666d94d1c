#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"
#include "skill_assets/BattleObjectTypes.h"

struct BattleChapterData;
class BattleBaseObjectUnit;
class BattleObjectPool;
class BattleUnitObjectData;

namespace engine {
class GameObject;
}

// What a battle scene (the chapter scene, the duel scene, a demonstration scene) offers the battle
// running in it. Effect creation and damage numbers join it with the issues that need them.
// It owns the scene's view list: every view made for a record of its battle.
class BattleSceneHost : public CustomBehaviour {
  public:
    BattleSceneHost();
    ~BattleSceneHost() override;

    // Appends a view to the view list, which owns it from now on; returns it.
    BattleBaseObjectUnit* AddBattleUnit(std::unique_ptr<BattleBaseObjectUnit> unit);
    const std::vector<std::unique_ptr<BattleBaseObjectUnit>>& GetBattleUnitList() const {
        return mBattleUnitList;
    }
    // Steps every view in list order (views added meanwhile are stepped too), then destroys the
    // views marked for destruction (pooled ones go back to their pool).
    void UpdateBattleUnits(float time) {
        StepBattleUnits(time);
        DestroyMarkedBattleUnits();
    }
    void StepBattleUnits(float time);
    void DestroyMarkedBattleUnits();

    // The set-up record of the running battle; null when none is bound.
    virtual const BattleChapterData* GetCurBattleChapterData() const = 0;
    virtual void PauseScene() {}
    // Parent of every battle view object.
    virtual engine::GameObject* GetBattleRootObject() const = 0;
    virtual BattleObjectPool* GetObjectPool() { return nullptr; }
    // World position of a formation cell of a camp's grid.
    virtual engine::Vector3 GetFormationWorldPos(BattleObjectCampType camp, int px, int py) const = 0;
    // The open flag of a cell of the player's grid.
    virtual bool IsPlayerFormationCellOpen(int px, int py) const = 0;
    // The open cell of a camp's grid within distance 1 of a world point (the last in the grid's
    // order): its world point (z 0) and grid coordinates; none without one.
    struct FormationCell {
        engine::Vector3 worldPos;
        int px = -1;
        int py = -1;
    };
    virtual std::optional<FormationCell> GetFormationCellByWorldPos(BattleObjectCampType /*camp*/,
                                                                    engine::Vector3 /*pos*/) const {
        return std::nullopt;
    }
    virtual float GetBattleLeftBoundary() const = 0;
    virtual float GetBattleRightBoundary() const = 0;
    virtual float GetBattleDownBoundary() const = 0;
    virtual float GetBattleUpBoundary() const = 0;
    // Builds the view of a unit record that a summon or wave created.
    virtual void AddEnemyUnitByData(BattleUnitObjectData* unit) = 0;
    virtual void ShakeScene(float /*duration*/, float /*strength*/) {}
    // Switches a unit's formation drag handler in or out of fight mode.
    virtual void SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) = 0;
    // Lets a unit's formation drag handler move its unit, or stops it; a scene without formation
    // drag handlers has nothing to switch.
    virtual void SetControll(const engine::Handle<engine::Component>& /*dragHandler*/, bool /*canControll*/) {
    }

  protected:
    std::vector<std::unique_ptr<BattleBaseObjectUnit>> mBattleUnitList;
};
