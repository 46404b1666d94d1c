/*
 * Stands in for the game's battle scene in tests. The host answers geometry questions with
 * constants and keeps a record of spawns, fighting switches and pauses, while the world owns the
 * objects given to it, numbers them and records damage and shakes. A test builds the world, may
 * point mHost at a host, adds units, runs the code it wants to check and then reads the recorded
 * vectors.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/bullets/BattleViewWorld.h"
#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "battle/units/MapMsg.h"
#include "model/BattleChapterData.h"

// A scene host with fixed boundaries and formation cells one unit apart, recording what the
// battle asks of it.
class FakeSceneHost : public BattleSceneHost {
  public:
    // Null until a test fills mSetUp; the pointer leads into the optional, so it dies when the
    // optional is reset.
    const BattleChapterData* GetCurBattleChapterData() const override { return mSetUp ? &*mSetUp : nullptr; }
    engine::GameObject* GetBattleRootObject() const override { return GetGameObject(); }
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType camp, int px, int py) const override {
        // The player's cells lie below the origin and the other side's above it: py 0 gives y -2
        // or 2, py 1 gives -3 or 3, and x is px unchanged.
        const float side = camp == BattleObjectCampType::PLAYER ? -1.0f : 1.0f;
        return {static_cast<float>(px), side * (2.0f + static_cast<float>(py)), 0};
    }
    bool IsPlayerFormationCellOpen(int px, int py) const override {
        // With mOpenCells empty the loop finds nothing, so a test has to list the cells it wants
        // open.
        for (auto [x, y] : mOpenCells)
            if (x == px && y == py) return true;
        return false;
    }
    float GetBattleLeftBoundary() const override { return -5; }
    float GetBattleRightBoundary() const override { return 5; }
    float GetBattleDownBoundary() const override { return -8; }
    float GetBattleUpBoundary() const override { return 8; }
    void AddEnemyUnitByData(BattleUnitObjectData* unit) override { mSpawned.push_back(unit); }
    void SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) override {
        mFighting.emplace_back(dragHandler.Get(), fighting);
    }
    void PauseScene() override { ++mPauses; }

    std::optional<BattleChapterData> mSetUp;
    std::vector<std::pair<int, int>> mOpenCells;
    std::vector<BattleUnitObjectData*> mSpawned;
    std::vector<std::pair<engine::Component*, bool>> mFighting;
    int mPauses = 0;
};

// A battle world of its own: owns what is added, keys from 1, seeded random source; its projectiles
// and effects are views made as the game's worlds make them.
class FakeBattleWorld : public BattleViewWorld {
  public:
    explicit FakeBattleWorld(uint64_t seed = 1) { SeedRandom(seed); }

    const std::vector<BattleBaseObjectData*>& GetBattleObjectList() const override { return mList; }
    BattleBaseObjectData* AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) override {
        data->mUniqueKey = mNextKey++;
        // The raw pointer has to be taken before the move further down, which leaves data null.
        mList.push_back(data.get());
        TrackCampUnit(data.get());
        mOwned.push_back(std::move(data));
        return mList.back();
    }
    int NextSkillKey() override { return mNextSkillKey++; }
    float TimeScale() const override { return 1; }
    bool IsGameOver() const override { return false; }
    BattleSceneHost* GetSceneHost() const override { return mHost.Get(); }
    MapMsg* GetMapMsg() override { return &mMap; }
    void ShowDamage(BattleUnitObjectData& target, int damage, bool isCrit) override {
        mDamageShown.push_back({&target, damage, isCrit});
    }
    void StartBranchShake(bool left, float /*duration*/, float /*strength*/) override {
        mShakes.push_back(left);
    }

    // A unit of a camp at a point, initialised and listed.
    BattleUnitObjectData* AddUnit(BattleObjectCampType camp, engine::Vector3 pos = {}) {
        auto unit = std::make_unique<BattleUnitObjectData>();
        // Init comes first so that the type, camp and position set after it stand.
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = camp;
        unit->SetPos(pos);
        return AddObject(std::move(unit));
    }

    struct Shown {
        BattleUnitObjectData* target;
        int damage;
        bool isCrit;
    };

    engine::Handle<BattleSceneHost> mHost;
    MapMsg mMap;
    std::vector<Shown> mDamageShown;
    std::vector<bool> mShakes;
    // Holds the same objects as mOwned in the same order; the pointers survive growth of either
    // vector because each object has its own allocation.
    std::vector<BattleBaseObjectData*> mList;
    std::vector<std::unique_ptr<BattleBaseObjectData>> mOwned;
    int mNextKey = 1;
    int mNextSkillKey = 1;
};
