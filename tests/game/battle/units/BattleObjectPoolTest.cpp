/*
 * Checks how the pool makes, hands out, parks and restores battle objects. The fixture writes a
 * small asset folder, indexes and opens it, and creates a resource manager and a root object. The
 * tests then fetch entries by key, hand them back with Destory and fetch again, comparing entry
 * pointers, unique keys and the look of the object. A key can be a short name given together with
 * a template path, or a path on its own, which needs its asset loaded beforehand.
 */
#include "battle/units/BattleObjectPool.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/anim/Skeleton.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/ResourceManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Material;

constexpr const char* kBullet = "Common/Battle/Prefab/Bullet_1.prefab";
constexpr const char* kUnit = "Common/Battle/Prefab/Mantis.prefab";

// A body with a tinted sprite and a shadow child, both with materials of their own.
constexpr const char* kTemplate = R"({
  "transform": {"position": [0, 0, 0], "scale": [2, 2, 1]},
  "components": [{"class": "SpriteRenderer", "sprite": "Bullet.png",
                  "material": {"_FadeAmount": 0.1, "_HitEffectBlend": 0.2, "_NegativeAmount": 0}}],
  "children": [{"name": "Shadow", "transform": {"scale": [1, 0.5, 1]},
                "components": [{"class": "SpriteRenderer", "sprite": "Shadow.png",
                                "material": {"_FadeAmount": 0.3}}]}]})";

// The smallest skeleton that one test needs: one bone and one slot, enough to attach a
// SkeletonAnimation whose clock can be stopped.
constexpr const char* kSkeleton = R"({"bones": [{"name": "root"}],
  "slots": [{"name": "shenti", "bone": "root", "attachment": "shenti_1"}]})";

class BattleObjectPoolTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string root = mDataDir + "/assets";
        for (const char* key : {kBullet, kUnit}) {
            // The keys contain folders, and an ofstream does not create them; without this the
            // write would fail silently.
            std::filesystem::create_directories(std::filesystem::path(root + "/" + key).parent_path());
            std::ofstream(root + "/" + key) << kTemplate;
        }
        // The index is written after the files, so that it can list them, and before Open, which
        // reads the folder.
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(root));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
        engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
        mRoot = engine::World::Instance().GetActiveScene().CreateObject("BattleRoot");
    }

    // Loads a path key ahead of a fetch. No callback is passed, and the two steps give the load
    // time to finish.
    void Preload(const std::string& key) {
        ResourceManager::LoadResourceAsync<engine::TextAsset>(key, nullptr);
        Step(2);
    }

    // What a user of a pooled view changes: scale, the look of every material, the skeleton clock.
    static void Wear(GameObject& object) {
        // Differs from the template's scale of 2, 2, 1, so a scale that was not restored shows up
        // in the comparison.
        object.GetTransform().localScale = {5, 5, 5};
        std::vector<engine::Renderer*> renderers;
        object.GetComponentsInChildren(renderers, true);
        for (engine::Renderer* renderer : renderers) {
            for (Material& material : renderer->GetMaterials()) {
                material.SetFloat(Material::kFadeAmount, 1);
                material.SetFloat(Material::kNegativeAmount, 1);
                material.SetFloat(Material::kHitEffectBlend, 0.7f);
            }
        }
        // The template has no skeleton, so this does nothing unless the test has added one.
        if (auto* skeleton = object.GetComponent<engine::SkeletonAnimation>()) skeleton->timeScale = 0;
    }

    struct Look {
        engine::Vector3 scale;
        std::vector<std::array<float, 3>> materials;  // fade, negative, hit blend
        bool active = false;
        // Compares the floats exactly, so a restored value has to be the same number and not just
        // a close one.
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(GameObject& object) {
        // The active flag is part of the look, so a reused object that stays hidden also counts as
        // different.
        Look look{object.GetTransform().localScale, {}, object.IsActiveSelf()};
        std::vector<engine::Renderer*> renderers;
        object.GetComponentsInChildren(renderers, true);
        for (engine::Renderer* renderer : renderers) {
            const Material& m = renderer->GetMaterial();
            look.materials.push_back({m.GetFloat(Material::kFadeAmount),
                                      m.GetFloat(Material::kNegativeAmount),
                                      m.GetFloat(Material::kHitEffectBlend)});
        }
        return look;
    }

    GameObject* mRoot = nullptr;
};

TEST_F(BattleObjectPoolTest, FetchMakesEntriesAndReusesFreeOnes) {
    BattleObjectPool pool(mRoot);
    ObjectPoolData* first = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    ObjectPoolData* second = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->mKey, "Bullet_1");
    EXPECT_EQ(first->mUniqueKey, 1);
    // Unique keys count up from 1 within a pool, in the order the entries are made.
    EXPECT_EQ(second->mUniqueKey, 2);
    EXPECT_TRUE(first->mIsUse);
    EXPECT_TRUE(first->mObject->IsActiveSelf());
    EXPECT_EQ(first->mObject->GetParent(), mRoot);

    // Handed back in reverse, so a pool that reused the latest return first would give out first
    // before second only by mistake of order, and the two checks below tell the orders apart.
    second->Destory();
    first->Destory();
    // The first free entry in pool order is handed out, not the last one handed back.
    EXPECT_EQ(pool.GetObjectByKeyInPool("Bullet_1", kBullet), first);
    EXPECT_EQ(pool.GetObjectByKeyInPool("Bullet_1", kBullet), second);
    EXPECT_TRUE(second->mObject->IsActiveSelf());
    // Four fetches have gone through the pool, but the last two reused entries, so it still holds
    // two.
    EXPECT_EQ(pool.Entries().size(), 2u);
}

TEST_F(BattleObjectPoolTest, PathKeysAndNameKeysShareThePoolButNotEntries) {
    // A fetch by path alone takes the asset from the cache, so it has to be loaded first.
    Preload(kBullet);
    BattleObjectPool pool;
    ObjectPoolData* byName = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    byName->Destory();
    // The entry made by name is free and comes from the same file, but its key differs, so a new
    // entry is made and gets unique key 2.
    ObjectPoolData* byPath = pool.GetObjectByKeyInPool(kBullet);
    ASSERT_TRUE(byPath);
    EXPECT_NE(byPath, byName);
    EXPECT_EQ(byPath->mKey, kBullet);
    EXPECT_EQ(byPath->mUniqueKey, 2);
    EXPECT_FALSE(byName->mIsUse);
    ASSERT_EQ(pool.Entries().size(), 2u);
    EXPECT_EQ(pool.Entries()[0].get(), byName);
    EXPECT_EQ(pool.Entries()[1].get(), byPath);
}

TEST_F(BattleObjectPoolTest, DestoryParksTheObject) {
    BattleObjectPool pool;
    ObjectPoolData* entry = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    // A z of 7 shows that parking sets z to -10000 outright, while x and y keep their values.
    entry->mObject->GetTransform().localPosition = {3, -4, 7};
    entry->Destory();
    EXPECT_FALSE(entry->mIsUse);
    EXPECT_FALSE(entry->mObject->IsActiveSelf());
    EXPECT_EQ(entry->mObject->GetTransform().localPosition, (engine::Vector3{3, -4, -10000}));
}

TEST_F(BattleObjectPoolTest, AReusedObjectLooksLikeAFreshCopy) {
    BattleObjectPool pool(mRoot);
    ObjectPoolData* fresh = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    const Look freshLook = LookOf(*fresh->mObject);
    // Added after the fetch and after the first look was taken, so the pool has to find the
    // skeleton at reuse time and can't rely on what the template held.
    auto* skeleton =
        fresh->mObject->AddComponent<engine::SkeletonAnimation>(engine::SkeletonData::Parse(kSkeleton));
    Wear(*fresh->mObject);
    // Proves that Wear changed something; without it the equality below could hold for a pool that
    // restores nothing.
    ASSERT_NE(LookOf(*fresh->mObject), freshLook);

    fresh->Destory();
    ObjectPoolData* reused = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    ASSERT_EQ(reused, fresh);
    EXPECT_EQ(LookOf(*reused->mObject), freshLook);
    EXPECT_EQ(skeleton->timeScale, 1);
    // The template sets this blend to 0.2, so restoring means going back to the template's value
    // and not to 0.
    EXPECT_FLOAT_EQ(reused->mObject->GetComponent<engine::SpriteRenderer>()->GetMaterial().GetFloat(
                        Material::kHitEffectBlend),
                    0.2f);
}

TEST_F(BattleObjectPoolTest, AnObjectDestroyedWithItsSceneIsNotHandedOut) {
    BattleObjectPool pool;
    ObjectPoolData* entry = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    entry->Destory();
    // The entry is free but its object is gone. Matching on the key and mIsUse alone would hand
    // out an entry with nothing behind it.
    engine::World::Instance().Destroy(entry->mObject.Get());
    ObjectPoolData* next = pool.GetObjectByKeyInPool("Bullet_1", kBullet);
    ASSERT_TRUE(next);
    EXPECT_NE(next, entry);
    EXPECT_TRUE(next->mObject);
}

struct MissCase {
    const char* what;
    std::string key;
    std::string prefab;
    const char* log;
};

TEST_F(BattleObjectPoolTest, NothingIsMadeWithoutAnAsset) {
    // With an empty prefab the key itself is the path. The first row finds its asset not loaded
    // and starts the load, the second asks for a path that has already failed, and the third names
    // a template that is not in the index.
    const MissCase cases[] = {
        {"path key not loaded yet", kUnit, "", "would wait"},
        {"path key outside the index", "Common/Battle/Prefab/Nothing.prefab", "", "did not load"},
        {"template outside the index", "Nothing", "Common/Battle/Prefab/Nothing.prefab", "Nothing.prefab"},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new pool, so the check for no entries covers that one fetch.
        BattleObjectPool pool;
        // The failed load has to be over before the fetch, which then reports the failure instead
        // of a wait.
        if (c.key == "Common/Battle/Prefab/Nothing.prefab") Preload(c.key);
        EXPECT_EQ(pool.GetObjectByKeyInPool(c.key, c.prefab), nullptr);
        EXPECT_TRUE(pool.Entries().empty());
        EXPECT_TRUE(LogContains(c.log));
    }
    // The load sent for by the first fetch lands in the cache; the next fetch makes the object.
    Step(2);
    // The loaded asset is kept by the resource manager and not by a pool, so a pool made just now
    // can use it.
    BattleObjectPool pool;
    EXPECT_NE(pool.GetObjectByKeyInPool(kUnit), nullptr);
}

}  // namespace
