#pragma once
#include <memory>
#include <vector>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/units/BattleEffectSpawn.h"
#include "game/battle/FakeBattleWorld.h"
#include "skill_assets/CommonBulletConfig.h"

// A fake battle world that keeps every effect and projectile handed to it. Its projectiles are a
// listed record and a view without a scene object, placed where the projectile code would put an
// unplaced one (kBulletDefaultPos).
class RecordingBattleWorld : public FakeBattleWorld {
  public:
    static constexpr engine::Vector3 kBulletDefaultPos{7, 7, 0};

    struct Made {
        std::shared_ptr<CommonBulletConfig> bullet;
        float dir;
        ExecutionParameters parameters;
    };

    BattleEffectObjectData* CreateEffect(const BattleEffectSpawn& spawn) override {
        mEffects.push_back(spawn);
        return nullptr;
    }
    std::unique_ptr<BattleBulletObjectUnit> CreateBullet(std::shared_ptr<CommonBulletConfig> bullet,
                                                         const SkillConfig_Common& /*skill*/, float dir,
                                                         const ExecutionParameters* parameters) override {
        auto record = std::make_unique<BattleBulletObjectData>();
        record->Init();
        record->SetPos(kBulletDefaultPos);
        record->mMoveDir = dir;
        record->mCommonBulletConfig = bullet;
        BattleBulletObjectData* listed = AddObject(std::move(record));
        auto view = std::make_unique<BattleBulletObjectUnit>();
        view->mBaseObjectData = listed;
        listed->mBattleBaseObjectUnit = view.get();
        mMade.push_back({std::move(bullet), dir, parameters ? *parameters : ExecutionParameters{}});
        return view;
    }
    void AddBullet(std::unique_ptr<BattleBulletObjectUnit> view) override {
        mBullets.push_back(std::move(view));
    }

    // The record of the i-th projectile handed back.
    BattleBulletObjectData& Bullet(size_t i) const { return *mBullets.at(i)->Bullet(); }

    std::vector<BattleEffectSpawn> mEffects;
    std::vector<Made> mMade;
    std::vector<std::unique_ptr<BattleBulletObjectUnit>> mBullets;
};
