/*
 * Checks named pools of game objects: taking objects out, giving them back, limiting how many stay
 * idle and clearing everything. The fixture hangs the manager on a scene object and supplies a
 * template whose factory counts the objects it makes, so a test can tell a reused object from a
 * new one. Objects handed out are not counted by the pool; Count covers the idle ones waiting to
 * be reused.
 */
#include "framework/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace {

class ObjectPoolManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mManager = engine::World::Instance()
                       .GetActiveScene()
                       .CreateObject("Pools")
                       ->AddComponent<ObjectPoolManager>();
        // The factory counts its calls in mMade, so an unchanged count proves that an object was
        // reused.
        mTemplate = std::make_shared<PoolTemplate>(
            PoolTemplate{"Bullet", [this] {
                             ++mMade;
                             return engine::World::Instance().GetActiveScene().CreateObject("Bullet");
                         }});
    }
    // Create returns the existing pool when the name is taken, so repeated calls within a test
    // reach the same pool and its idle objects.
    GameObjectPool* Pool(int capacity) { return mManager->Create("bullets", mTemplate, capacity); }
    std::vector<engine::GameObject*> Make(int n) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(Pool(2)->Get());
        return out;
    }

    ObjectPoolManager* mManager = nullptr;
    std::shared_ptr<PoolTemplate> mTemplate;
    int mMade = 0;
};

// Three objects go back to a pool of two. The first two are switched off and moved under the
// manager's object, and the third is destroyed.
TEST_F(ObjectPoolManagerTest, AFullPoolDestroysWhatIsGivenBack) {
    auto objects = Make(3);
    for (auto* o : objects) mManager->Put("bullets", o);
    EXPECT_EQ(Pool(2)->Count(), 2);
    EXPECT_TRUE(objects[2]->IsDestroyed());
    EXPECT_FALSE(objects[0]->IsActiveSelf());
    EXPECT_EQ(objects[0]->GetParent(), mManager->GetGameObject());
}

// Idle objects form a queue: objects[1] went back first, so it comes out first, and mMade stays at
// 2.
TEST_F(ObjectPoolManagerTest, GetReturnsTheOldestIdleObjectActive) {
    auto objects = Make(2);
    EXPECT_EQ(mMade, 2);
    mManager->Put("bullets", objects[1]);
    mManager->Put("bullets", objects[0]);
    engine::GameObject* again = mManager->Get("bullets");
    EXPECT_EQ(again, objects[1]);
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_EQ(mMade, 2);
}

// If the second Put were accepted, two later calls to Get would hand the same object to two users.
TEST_F(ObjectPoolManagerTest, PuttingAnIdleObjectAgainIsIgnored) {
    auto objects = Make(1);
    Pool(2)->Put(objects[0]);
    Pool(2)->Put(objects[0]);
    EXPECT_EQ(Pool(2)->Count(), 1);
    EXPECT_EQ(Pool(2)->Get(), objects[0]);
    EXPECT_NE(Pool(2)->Get(), objects[0]);  // it was handed out once only
}

TEST_F(ObjectPoolManagerTest, SetCapacityDestroysTheNewestAndRefusesNegatives) {
    GameObjectPool* pool = Pool(5);
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 3; ++i) objects.push_back(pool->Get());
    for (auto* o : objects) pool->Put(o);
    // A negative capacity is logged and ignored, so the three idle objects stay. Going down to 1
    // then keeps the one returned first and destroys the two after it.
    pool->SetCapacity(-1);
    EXPECT_TRUE(LogContains("对象池容量不能为负数：-1"));
    EXPECT_EQ(pool->Count(), 3);
    pool->SetCapacity(1);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_FALSE(objects[0]->IsDestroyed());
    EXPECT_TRUE(objects[1]->IsDestroyed());
    EXPECT_TRUE(objects[2]->IsDestroyed());
    // The constructor treats a negative capacity differently from SetCapacity: it becomes 0
    // instead of being refused.
    GameObjectPool negative(mTemplate, mManager->GetGameObject(), -3);
    engine::GameObject* o = negative.Get();
    negative.Put(o);
    EXPECT_TRUE(o->IsDestroyed());  // taken as capacity 0
}

// With no parent to keep idle objects under, Put leaves the object as it was, active and still the
// caller's to manage.
TEST_F(ObjectPoolManagerTest, APoolWithoutParentChangesNothing) {
    GameObjectPool pool(mTemplate, nullptr, 3);
    engine::GameObject* o = pool.Get();
    pool.Put(o);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(o->IsActiveSelf());
    EXPECT_FALSE(o->IsDestroyed());
}

TEST_F(ObjectPoolManagerTest, UnknownNamesAndTemplateClashesAreLogged) {
    EXPECT_EQ(mManager->Get("none"), nullptr);
    EXPECT_TRUE(LogContains("对象池不存在：none"));
    Pool(2);
    // The null factory is never called, because the name already has a pool. That pool comes back
    // with its first template, and the clash is just logged.
    auto other = std::make_shared<PoolTemplate>(PoolTemplate{"Other", nullptr});
    EXPECT_EQ(mManager->Create("bullets", other, 1), Pool(2));
    EXPECT_TRUE(LogContains("不同的预制体使用了相同的对象池名字：bullets"));
    auto objects = Make(1);
    mManager->Put("bullets", objects[0]);
    // Clearing destroys the idle objects and also forgets the pool's name.
    mManager->ClearAll();
    EXPECT_TRUE(objects[0]->IsDestroyed());
    EXPECT_EQ(mManager->GetPool("bullets"), nullptr);
}

}  // namespace
