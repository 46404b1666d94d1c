#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/BattleHurtData.h"
#include "game/battle_skills/RecordingBattleWorld.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_Common.h"
#include "support/EngineTest.h"

// A scene host that records the shakes asked of it.
class ShakeRecordingSceneHost : public FakeSceneHost {
  public:
    void ShakeScene(float duration, float strength) override { mShakes.push_back({duration, strength}); }
    struct Shake {
        float duration;
        float strength;
    };
    std::vector<Shake> mShakes;
};

// A player creator with 10 attack at (1, 2, 3) facing right in a recording battle world, and the
// use of a named skill stepped until it has fired.
class NamedProjectileTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleSkillsRegistration::Register();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mCreater = mWorld.AddUnit(BattleObjectCampType::PLAYER, {1, 2, 3});
        mCreater->SetAttribute(AttributeType::MaxHp, 100);
        mCreater->SetAttribute(AttributeType::Hp, 100);
        mCreater->SetAttribute(AttributeType::Attack, 10);
        mCreater->mCurDirection = BattleObjectDirectionType::RIGHT;
    }
    void TearDown() override {
        BattleWorld::UnbindAll();
        EngineTest::TearDown();
    }
    // Adds a projectile template to the skill's list.
    static std::shared_ptr<CommonBulletConfig> AddTemplate(SkillConfig_Common& config) {
        auto bullet = std::make_shared<CommonBulletConfig>();
        bullet->mBulletRes = "Common/Battle/Prefab/Bullet_Test.prefab";
        config.mBullets.push_back(bullet);
        return bullet;
    }
    // Adds a child template to a projectile template.
    static std::shared_ptr<CommonBulletConfig> AddChild(CommonBulletConfig& bullet) {
        auto child = std::make_shared<CommonBulletConfig>();
        bullet.mBullets->push_back(child);
        return child;
    }
    BattleUnitObjectData* Enemy(engine::Vector3 pos) {
        BattleUnitObjectData* enemy = mWorld.AddUnit(BattleObjectCampType::ENEMY, pos);
        enemy->SetAttribute(AttributeType::MaxHp, 100);
        enemy->SetAttribute(AttributeType::Hp, 100);
        return enemy;
    }
    // Starts the use without wind-up and steps it twice: the stage turns, then the skill fires.
    void Fire(BattleSkillExecution& execution, SkillConfig_Common& config,
              ExecutionParameters parameters = {}, int level = 1) {
        config.mBehindShakeTime = 0;
        execution.InitByConfig(config, level);
        execution.mCreater = mCreater;
        execution.parameters = std::move(parameters);
        execution.StartExecution();
        execution.BattleUpdate(0.125f);
        execution.BattleUpdate(0.125f);
    }
    size_t Fired() const { return mWorld.mBullets.size(); }
    const CommonBulletConfig& Made(size_t i) const { return *mWorld.mMade.at(i).bullet; }
    int Damage(size_t i) const { return mWorld.mBullets.at(i)->mBattleHurtData->mDamage; }

    RecordingBattleWorld mWorld;
    BattleUnitObjectData* mCreater = nullptr;
};
