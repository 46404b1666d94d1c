#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleObjectPool.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/core/World.h"
#include "framework/ResourceManager.h"
#include "game/battle/FakeBattleWorld.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"
#include "support/EngineTest.h"

// A chapter scene for projectiles and effects: a battle root and an object pool of its own.
class BulletSceneHost : public FakeSceneHost {
  public:
    void Awake() override {
        mRoot = GetGameObject();
        mPool = std::make_unique<BattleObjectPool>(mRoot);
    }
    BattleObjectPool* GetObjectPool() override { return mPool.get(); }
    engine::GameObject* GetBattleRootObject() const override { return mRoot.Get(); }

    engine::Handle<engine::GameObject> mRoot;
    std::unique_ptr<BattleObjectPool> mPool;
};

// The chapter world of these tests, counting damage totals.
class BulletWorld : public FakeBattleWorld {
  public:
    void AddDpsParameter(const std::string& name, int num) override { mDps[name] += num; }
    // The manager's removal pass over the fake's list.
    void RemoveInactive() {
        const auto removed = [](BattleBaseObjectData* object) { return !object->mIsActive; };
        std::erase_if(mList, removed);
        CompactCampUnitLists(removed);
    }
    std::map<std::string, int> mDps;
};

// A battle of projectiles on plain units, stepped frame by frame as the manager and scene would.
class BulletBattle : public testing_support::EngineTest {
  protected:
    static constexpr const char* kBullet = "Common/Battle/Prefab/Bullet_Test.prefab";
    static constexpr const char* kChild = "Common/Battle/Prefab/Bullet_Child.prefab";
    static constexpr const char* kBoom = "Common/Battle/Prefab/Boom_Test.prefab";
    static constexpr const char* kEffect = "Common/Battle/Prefab/Effect_Test.prefab";

    void SetUp() override {
        EngineTest::SetUp();
        const std::string root = mDataDir + "/assets";
        for (const char* key : {kBullet, kChild, kBoom, kEffect}) {
            std::filesystem::create_directories(std::filesystem::path(root + "/" + key).parent_path());
            std::ofstream(root + "/" + key)
                << R"({"transform": {"position": [0, 0, 0], "scale": [1, 1, 1]}})";
        }
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(root));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Resources")->AddComponent<ResourceManager>();
        mHost = scene.CreateObject("BattleRoot")->AddComponent<BulletSceneHost>();
        mWorld.mHost = mHost;
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mSkill.Name = "CommonShoot";
        // As the battle opening's preload would.
        for (const char* key : {kBullet, kChild, kBoom, kEffect})
            ResourceManager::LoadResourceAsync<engine::TextAsset>(key, nullptr);
        Step(2);
    }

    // A template with its own view.
    static std::shared_ptr<CommonBulletConfig> Template() {
        auto config = std::make_shared<CommonBulletConfig>();
        config->mBulletRes = kBullet;
        return config;
    }

    // Fires a template at a point for a camp with a blow of damage; the record, or none.
    BattleBulletObjectData* Fire(std::shared_ptr<CommonBulletConfig> config, engine::Vector3 at = {},
                                 float damage = 10, BattleObjectCampType camp = BattleObjectCampType::PLAYER,
                                 float dir = 0) {
        auto view = std::make_unique<BattleBulletObjectUnit>();
        if (!view->InitByConfig(std::move(config), mSkill, dir, nullptr)) return nullptr;
        BattleBulletObjectData* record = view->Bullet();
        record->SetPosWithOutZ(at);
        record->mCampType = camp;
        record->mCreater = Shooter(camp);
        view->mBattleHurtData->mAttacker = Shooter(camp);
        view->mBattleHurtData->mDamage = damage;
        BattleBulletObjectUnit::AddToScene(std::move(view));
        return record;
    }

    // A unit of a camp at a point with hit points.
    BattleUnitObjectData* Unit(BattleObjectCampType camp, engine::Vector3 at, float hp = 1000) {
        BattleUnitObjectData* unit = mWorld.AddUnit(camp, at);
        unit->SetAttribute(AttributeType::MaxHp, hp);
        unit->SetAttribute(AttributeType::Hp, hp);
        // They stand where they are put.
        unit->SetAttribute(AttributeType::MoveSpeed, 0);
        return unit;
    }
    BattleUnitObjectData* Enemy(engine::Vector3 at, float hp = 1000) {
        return Unit(BattleObjectCampType::ENEMY, at, hp);
    }

    // The shooter of a camp, far from everything.
    BattleUnitObjectData* Shooter(BattleObjectCampType camp) {
        BattleUnitObjectData*& shooter = mShooters[camp];
        if (!shooter) shooter = Unit(camp, {0, camp == BattleObjectCampType::PLAYER ? -50.0f : 50.0f, 0});
        return shooter;
    }

    // One battle frame: every listed projectile and effect (the units stand still and draw nothing
    // from the random source), the removal pass, then every view.
    void Frame(float dt) {
        for (size_t i = 0; i < mWorld.mList.size(); ++i)
            if (mWorld.mList[i]->mBaseType != BattleBaseObjectType::UNIT) mWorld.mList[i]->BattleUpdate(dt);
        mWorld.RemoveInactive();
        mHost->UpdateBattleUnits(dt);
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    // The listed projectiles, in list order.
    std::vector<BattleBulletObjectData*> Bullets() const {
        std::vector<BattleBulletObjectData*> bullets;
        for (BattleBaseObjectData* object : mWorld.mList)
            if (object->mBaseType == BattleBaseObjectType::BULLET)
                bullets.push_back(static_cast<BattleBulletObjectData*>(object));
        return bullets;
    }
    int Count(BattleBaseObjectType type) const {
        int n = 0;
        for (BattleBaseObjectData* object : mWorld.mList) n += object->mBaseType == type ? 1 : 0;
        return n;
    }
    static float Hp(const BattleUnitObjectData& unit) { return unit.Attribute(AttributeType::Hp); }

    BulletWorld mWorld;
    BulletSceneHost* mHost = nullptr;
    SkillConfig_Common mSkill;
    std::map<BattleObjectCampType, BattleUnitObjectData*> mShooters;
};
