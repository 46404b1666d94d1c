/*
 * Gives tests formation grids and a scene host without loading the chapter scene.
 * MakeFormationGrid builds the cells of one camp in the active scene, and GridSceneHost answers
 * position questions from one such grid per camp. A test that asks about cells must first assign
 * mPlayer and mEnemy, because the lookups go straight to the grid; one that needs only the pool
 * can leave them unset.
 */
#pragma once
#include <memory>
#include <optional>

#include "battle/scenes/BattlePositionComponent.h"
#include "battle/scenes/BattlePositionGroupComponent.h"
#include "battle/scenes/BattleStage.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSceneHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"

// The chapter layout of one camp's grid: 24 cells 2 apart, columns at x -5 to 5, rows from y 3
// (enemy) or -3 (player) outwards, listed row by row.
inline BattlePositionGroupComponent* MakeFormationGrid(const char* name, bool player) {
    engine::GameObject* root = engine::World::Instance().GetActiveScene().CreateObject(name);
    auto* group = root->AddComponent<BattlePositionGroupComponent>();
    const float side = player ? -1.0f : 1.0f;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            engine::GameObject* object = root->CreateChild("Cell");
            // Player rows run downwards and enemy rows upwards from the middle: cell (2, 1) lies
            // at (-1, -5) for the player and at (-1, 5) for the enemy.
            object->GetTransform().localPosition = {-5.0f + 2.0f * x, side * (3.0f + 2.0f * y), 0};
            auto* cell = object->AddComponent<BattlePositionComponent>();
            cell->mPosX = x;
            cell->mPosY = y;
            cell->mSpriteRenderer = object->AddComponent<engine::SpriteRenderer>();
            cell->mInputField = object->AddComponent<engine::InputField>();
            // Added row by row, so cell (x, y) has index y * 6 + x; cell (2, 1) is number 8.
            group->mBattlePositionComponentList.emplace_back(cell);
        }
    return group;
}

// A scene host whose formation answers come from two grids, as the chapter scene's do, with a
// pool of its own.
class GridSceneHost : public BattleSceneHost {
  public:
    const BattleChapterData* GetCurBattleChapterData() const override { return nullptr; }
    engine::GameObject* GetBattleRootObject() const override { return GetGameObject(); }
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType camp, int px, int py) const override {
        // A cell that is not in the grid gives a default vector rather than an error.
        return Grid(camp)->GetCellWorldPos(px, py).value_or(engine::Vector3{});
    }
    bool IsPlayerFormationCellOpen(int px, int py) const override {
        // A cell that does not exist counts as closed.
        const BattlePositionComponent* cell = mPlayer->GetComByBasePos(px, py, 0);
        return cell && cell->mIsActive;
    }
    std::optional<FormationCell> GetFormationCellByWorldPos(BattleObjectCampType camp,
                                                            engine::Vector3 pos) const override {
        return Grid(camp)->GetFormationCell(pos);
    }
    // The same limits as the chapter scene's. The outermost cells, at x = 5 and y = 9 either way,
    // lie inside them.
    float GetBattleLeftBoundary() const override { return -6.5f; }
    float GetBattleRightBoundary() const override { return 6.5f; }
    float GetBattleDownBoundary() const override { return -13; }
    float GetBattleUpBoundary() const override { return 13; }
    BattleObjectPool* GetObjectPool() override { return mPool.get(); }
    void AddEnemyUnitByData(BattleUnitObjectData* /*unit*/) override {}
    void SetFighting(const engine::Handle<engine::Component>& /*dragHandler*/, bool /*fighting*/) override {}
    // Passed on to the real stage code, so dragging can be switched on and off in tests, while
    // SetFighting above does nothing.
    void SetControll(const engine::Handle<engine::Component>& dragHandler, bool canControll) override {
        BattleStage::SetControll(dragHandler, canControll);
    }

    // Any camp other than the player's gets the enemy grid.
    const BattlePositionGroupComponent* Grid(BattleObjectCampType camp) const {
        return camp == BattleObjectCampType::PLAYER ? mPlayer.Get() : mEnemy.Get();
    }

    engine::Handle<BattlePositionGroupComponent> mPlayer;
    engine::Handle<BattlePositionGroupComponent> mEnemy;
    // Created together with the host, so GetObjectPool has a pool to return from the start.
    std::unique_ptr<BattleObjectPool> mPool = std::make_unique<BattleObjectPool>();
};
