/*
 * Drives the farm's manager singleton directly, with hand-built objects in place of a real farm,
 * and reads back its list, keys, timers and states. The fixture runs Init before each test, and a
 * test then adds objects and calls BattleUpdate with a chosen time step. Objects are stepped only
 * once the start-up counter has run out, so tests about stepping, removal, depth or timers get
 * past it first. The last test adds a scene component and follows the link between it and the
 * manager until the scene is destroyed.
 */
#include "farm/BreedManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/World.h"
#include "farm/BreedScene.h"
#include "support/EngineTest.h"

namespace {

// A farm object that counts its steps and can run something inside them.
class BreedManagerTestObject : public BattleBaseObjectData {
  public:
    // The count goes up before the hook runs, so a hook that adds objects already finds this step
    // counted.
    void BattleUpdate(float) override {
        ++steps;
        if (onStep) onStep();
    }
    int steps = 0;
    std::function<void()> onStep;
};

class BreedManagerTest : public testing_support::EngineTest {
  protected:
    // The singleton outlives a single test, so Init is what gives each one an empty list, keys
    // from 1 and a fresh start-up counter. It has to follow the engine's own set-up.
    void SetUp() override {
        EngineTest::SetUp();
        Manager().Init();
    }

    static BreedManager& Manager() { return BreedManager::Instance(); }

    // The manager owns the object from here on; the returned pointer only borrows it and must not
    // be used once the manager has let the object go. The init flag is set by hand because nothing
    // else here finishes the object.
    BreedManagerTestObject* Object(BattleBaseObjectType type = BattleBaseObjectType::EFFECT) {
        auto object = std::make_unique<BreedManagerTestObject>();
        object->mBaseType = type;
        object->mIsInitFinish = true;
        return Manager().AddObject(std::move(object));
    }

    // Left unfinished on purpose: the depth test expects a listed unit to get its depth even
    // before its initialisation is done.
    static BattleUnitObjectData* Unit() {
        auto unit = std::make_unique<BattleUnitObjectData>();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = BattleObjectCampType::PLAYER;
        unit->mIsInitFinish = false;
        return Manager().AddObject(std::move(unit));
    }

    // Ends the start-up counter: three steps of 0.1 s.
    static void PassStartUp() {
        // The counter goes from 1 to 4, one for each 0.1 s, and objects are not stepped in any of
        // these calls. The next BattleUpdate is the first to reach them.
        for (int i = 0; i < 3; ++i) Manager().BattleUpdate(0.1f);
    }
};

TEST_F(BreedManagerTest, ConstructionValuesAndTheFarmSlot) {
    // Init is not called, so these are the constructor's own values. The singleton already exists
    // at this point, and the farm slot still has to point to the instance constructed last.
    BreedManager fresh;
    EXPECT_EQ(fresh.mTimeScale, 1);
    EXPECT_EQ(fresh.uniqueObjectKey, 1);
    EXPECT_EQ(fresh.mBattleState, BattleState::COMMON);
    EXPECT_EQ(fresh.mBattleTimeRate, 1);
    EXPECT_TRUE(fresh.mIsCanCreateGold);
    EXPECT_FALSE(fresh.mIsInitFinish);
    EXPECT_EQ(BattleWorld::Bound(BattleWorld::Slot::Farm), &fresh);
}

TEST_F(BreedManagerTest, AddedObjectsGetUniqueKeysInOrder) {
    BreedManagerTestObject* first = Object();
    BreedManagerTestObject* second = Object();
    EXPECT_EQ(first->mUniqueKey, 1);
    EXPECT_EQ(second->mUniqueKey, 2);
    // The field holds the key that will be given next, not the last one given.
    EXPECT_EQ(Manager().uniqueObjectKey, 3);
    EXPECT_EQ(Manager().GetBattleObjectList(), (std::vector<BattleBaseObjectData*>{first, second}));
    // Init empties the list and starts again at 1, so a key is unique only between two calls of
    // Init. Neither earlier pointer is read after this.
    Manager().Init();
    EXPECT_TRUE(Manager().GetBattleObjectList().empty());
    EXPECT_EQ(Object()->mUniqueKey, 1);
}

TEST_F(BreedManagerTest, NothingIsSteppedBeforeInitOrDuringTheStartUpCounter) {
    BreedManager fresh;
    auto owned = std::make_unique<BreedManagerTestObject>();
    owned->mIsInitFinish = true;
    BreedManagerTestObject* early = fresh.AddObject(std::move(owned));
    // A whole second would be enough for the start-up counter, so only the missing Init can hold
    // the object back.
    fresh.BattleUpdate(1);
    EXPECT_EQ(early->steps, 0);

    BreedManagerTestObject* object = Object();
    // Two halves have to count as one tick, which shows that time adds up across calls instead of
    // each call being a tick.
    Manager().BattleUpdate(0.05f);
    Manager().BattleUpdate(0.05f);  // counter 1 reaches 0.1
    Manager().BattleUpdate(0.1f);
    EXPECT_EQ(Manager().mBattleState, BattleState::BATTLE_START);
    Manager().BattleUpdate(0.1f);
    EXPECT_EQ(Manager().mBattleState, BattleState::COMMON);
    EXPECT_EQ(Manager().mBattleStartState, 4);
    // The third tick already switches the state to COMMON, yet that same call must not step
    // objects; the step comes with the next call.
    EXPECT_EQ(object->steps, 0);
    Manager().BattleUpdate(0.1f);
    EXPECT_EQ(object->steps, 1);
}

TEST_F(BreedManagerTest, ARateOfZeroFreezesTheStartUpCounter) {
    Manager().mBattleTimeRate = 0;
    // The caller scales the time step, as 1/60 * 0 = 0, so the counter gets no time at all.
    // Unscaled, ten frames would add up to about 0.17 s and move it past 1.
    for (int i = 0; i < 10; ++i) Manager().BattleUpdate(1.0f / 60 * Manager().TimeScale());
    EXPECT_EQ(Manager().mBattleStartState, 1);
    EXPECT_EQ(Manager().TimeScale(), 0);
}

TEST_F(BreedManagerTest, ObjectsAppendedDuringThePassAreSteppedInIt) {
    PassStartUp();
    BreedManagerTestObject* appended = nullptr;
    BreedManagerTestObject* first = Object();
    // The list grows while the manager is walking it, so the walk must cope with that and look for
    // the end afresh. The guard keeps it to one added object.
    first->onStep = [&] {
        if (!appended) appended = Object();
    };
    Manager().BattleUpdate(0.1f);
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(appended->steps, 1);
}

TEST_F(BreedManagerTest, AnInactiveHeroStaysListedAndAnInactiveMantisLeavesInTheSameStep) {
    PassStartUp();
    auto unit = [](bool isPlayer) {
        auto record = std::make_unique<BattleUnitObjectData>();
        record->mBaseType = BattleBaseObjectType::UNIT;
        record->mCampType = BattleObjectCampType::PLAYER;
        record->mIsPlayer = isPlayer;
        record->mIsActive = false;
        return Manager().AddObject(std::move(record));
    };
    BattleUnitObjectData* hero = unit(true);
    unit(false);
    // Three inactive objects are now listed: a player unit, another unit and a plain effect. One
    // step has to drop the last two and keep the first.
    Object()->mIsActive = false;
    Manager().BattleUpdate(0.1f);
    EXPECT_EQ(Manager().GetBattleObjectList(), (std::vector<BattleBaseObjectData*>{hero}));
}

TEST_F(BreedManagerTest, DepthFollowsTheHeightByKindAndLayer) {
    PassStartUp();
    using Layer = BattleObjectHierarchyType;
    struct Case {
        BattleBaseObjectType type;
        Layer layer;
        float z;
    };
    // With a height of 2 the base depth is 2 / 1000 = 0.002, and the kind and layer choose what is
    // taken off: a bullet on the default layer ends at 0.002 - 20 = -19.998. The rows with 7 are
    // combinations the manager leaves at the depth they came with.
    const Case cases[] = {
        {BattleBaseObjectType::UNIT, Layer::TOP_LAYER, 2.0f / 1000 - 5},
        {BattleBaseObjectType::BULLET, Layer::BOTTOM_LAYER, 2.0f / 1000},
        {BattleBaseObjectType::BULLET, Layer::COMMON_UNIT, 2.0f / 1000 - 5},
        {BattleBaseObjectType::BULLET, Layer::DEFAULT, 2.0f / 1000 - 20},
        {BattleBaseObjectType::EFFECT, Layer::DEFAULT, 2.0f / 1000 - 22},
        {BattleBaseObjectType::EFFECT, Layer::COMMON_UNIT, 2.0f / 1000 - 5},
        {BattleBaseObjectType::EFFECT, Layer::BOTTOM_LAYER, 2.0f / 1000},
        {BattleBaseObjectType::EFFECT, Layer::TOP_LAYER, 7},
        {BattleBaseObjectType::ORNAMENT, Layer::DEFAULT, 7},
    };
    std::vector<BattleBaseObjectData*> objects;
    for (const Case& c : cases) {
        BattleBaseObjectData* object = c.type == BattleBaseObjectType::UNIT
                                           ? static_cast<BattleBaseObjectData*>(Unit())
                                           : Object(c.type);
        object->mBattleObjectHierarchyType = c.layer;
        object->SetPos({0, 2, 7});
        objects.push_back(object);
    }
    Manager().BattleUpdate(0.1f);
    for (size_t i = 0; i < objects.size(); ++i) EXPECT_FLOAT_EQ(objects[i]->mPos.z, cases[i].z) << i;
}

TEST_F(BreedManagerTest, TheGoldIntervalAndTheBreedingPauseCountDown) {
    PassStartUp();
    Manager().mIsCanCreateGold = false;
    Manager().mCreateGoldTimer = 0.15f;
    Manager().mAutoBreedTimer = 0.15f;
    // The first step takes 0.15 to 0.05. The second would go to -0.05, so both timers have to stop
    // at exactly 0, and gold is allowed again only then.
    Manager().BattleUpdate(0.1f);
    EXPECT_FALSE(Manager().mIsCanCreateGold);
    EXPECT_FLOAT_EQ(Manager().mAutoBreedTimer, 0.05f);
    Manager().BattleUpdate(0.1f);
    EXPECT_TRUE(Manager().mIsCanCreateGold);
    EXPECT_EQ(Manager().mCreateGoldTimer, 0);
    EXPECT_EQ(Manager().mAutoBreedTimer, 0);
}

TEST_F(BreedManagerTest, InitKeepsTheTutorialFlagsAndTheCarriedTimers) {
    BreedManager& m = Manager();
    // Each field gets a value other than its default, so that both keeping and resetting show.
    // Since Init leaves the timers alone, a test that depends on them has to set them itself.
    m.mIsGuideStart = true;
    m.mAutoBreedTimer = 7;
    m.mCreateGoldTimer = 3;
    m.mIsCanCreateGold = false;
    m.mIsFoodMode = true;
    m.mBattleTimeRate = 0;
    m.Init();
    EXPECT_TRUE(m.mIsGuideStart);
    EXPECT_EQ(m.mAutoBreedTimer, 7);
    EXPECT_EQ(m.mCreateGoldTimer, 3);
    EXPECT_FALSE(m.mIsCanCreateGold);
    EXPECT_FALSE(m.mIsFoodMode);
    EXPECT_EQ(m.mBattleTimeRate, 1);
    EXPECT_EQ(m.mBattleState, BattleState::BATTLE_START);
}

TEST_F(BreedManagerTest, PauseKeepsTheEffectiveFactorAndResumeRestoresIt) {
    BreedManager& m = Manager();
    m.OpenAutoFight();
    m.Pause();
    EXPECT_EQ(m.TimeScale(), 0);
    m.mIsNeedResume = true;
    // This second Pause comes while the factor is already 0. If it saved that 0, Resume would
    // bring back a frozen farm instead of 1.2.
    m.Pause();
    EXPECT_FALSE(m.mIsNeedResume);
    m.Resume();
    // The factor in force at the pause stays after auto fight is closed, so the result is 1.2 and
    // not 1.
    m.CloseAutoFight();
    EXPECT_FLOAT_EQ(m.TimeScale(), 1.2f);
}

TEST_F(BreedManagerTest, TheSceneGivesItsRootAndPoolToFarmEffects) {
    auto& scene = engine::World::Instance().GetActiveScene();
    engine::GameObject* root = scene.CreateObject("BattleRoot");
    engine::GameObject* farmObject = scene.CreateObject("Farm");
    BreedScene* farm = farmObject->AddComponent<BreedScene>();
    farm->mBattleRootObject = engine::Handle<engine::GameObject>(root);
    // Adding the component is enough to register the scene with the manager; no frame has run yet.
    ASSERT_EQ(Manager().mScene.Get(), farm);
    EXPECT_EQ(Manager().GetSceneHost(), farm);
    EXPECT_EQ(farm->GetObjectByKeyInPool("Missing/Asset.prefab"), nullptr);
    EXPECT_EQ(farm->GetObjectPool(), farm->GetObjectPool());
    engine::World::Instance().Destroy(farmObject);
    // The destruction is checked after a frame. The manager lives on without its scene, so its
    // handle must read as empty and not dangle.
    Step();
    EXPECT_FALSE(Manager().mScene);
}

}  // namespace
