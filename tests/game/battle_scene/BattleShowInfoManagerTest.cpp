/*
 * Checks the damage numbers that float over units, from the text they show to their return to the
 * object pool. The fixture writes a small prefab and its animator controller to disk, opens them
 * as the asset catalogue, and connects a grid scene host and a display to the battle manager.
 * Tests call the manager's ShowDamage and then look at the entries in the host's pool, which hold
 * the text, the animation state and the position of each number.
 */
#include "battle/scenes/BattleShowInfoManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FormationGridFixture.h"
#include "battle/manager/BattleManager.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetIndexBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "framework/ResourceManager.h"
#include "support/EngineTest.h"

namespace {

// Both keys are paths below the asset root. The template names its controller by the second one,
// so the two strings have to stay the same.
constexpr const char* kDamageKey = "Scene/BattleScene/Prefab/DamageNum.prefab";
constexpr const char* kDamageControllerKey = "Scene/BattleScene/Prefab/DamageNum.controller";

constexpr const char* kDamageTemplate = R"({
  "components": [{"class": "Animator", "controller": "Scene/BattleScene/Prefab/DamageNum.controller"}],
  "children": [{"name": "Num", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                        "position": [0, 0], "size": [2, 0.6]},
                "components": [{"class": "Canvas", "worldSpace": true}, {"class": "Text", "text": ""}]}]})";

// Plain and critical hits each have two states, the second ending in R. Each lasts 0.8 s, less
// than the one second an entry stays in use, so the animation is over before the entry goes back.
constexpr const char* kDamageController = R"({"default": "ShowDamage", "states": [
  {"name": "ShowDamage", "length": 0.8}, {"name": "ShowDamageR", "length": 0.8},
  {"name": "ShowDamageCrit", "length": 0.8}, {"name": "ShowDamageCritR", "length": 0.8}]})";

class DamageNumberTest : public testing_support::EngineTest {
  protected:
    // The order is fixed: the files must exist before the index is written, and the index before
    // the catalogue opens the folder.
    void SetUp() override {
        EngineTest::SetUp();
        const std::string root = mDataDir + "/assets";
        WriteAsset(root, kDamageKey, kDamageTemplate);
        WriteAsset(root, kDamageControllerKey, kDamageController);
        ASSERT_TRUE(engine::AssetIndexBuilder::Write(root));
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(root));
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Resources")->AddComponent<ResourceManager>();

        BattleManager& manager = BattleManager::Instance();
        manager.Init();
        mHost = scene.CreateObject("Scene")->AddComponent<GridSceneHost>();
        manager.mScene = engine::Handle<BattleSceneHost>(mHost);

        mDisplay = scene.CreateObject("ShowInfo")->AddComponent<BattleShowInfoManager>();
        mDisplay->mDamagePrefab = kDamageKey;
        // The numbers are created as children of this object, which a test checks below.
        mDisplay->mRootObject = scene.CreateObject("DamageRoot");
    }

    static void WriteAsset(const std::string& root, const std::string& key, const char* text) {
        // An output stream does not create folders, so they are made first. The temporary stream
        // closes at the end of its statement, which leaves the file complete on return.
        std::filesystem::create_directories(std::filesystem::path(root + "/" + key).parent_path());
        std::ofstream(root + "/" + key) << text;
    }

    // A listed unit at a point with a view object.
    BattleUnitObjectData* AddUnitWithView(engine::Vector3 pos) {
        auto unit = std::make_unique<BattleUnitObjectData>();
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = BattleObjectCampType::ENEMY;
        unit->SetPos(pos);
        // The manager takes ownership of the record, and the returned pointer is used from here on
        // because the local one is empty after the move.
        BattleUnitObjectData* added = BattleManager::Instance().AddObject(std::move(unit));
        auto view = std::make_unique<BattleBaseObjectUnit>();
        // Record and view point at each other: the view gets its record here, and the record gets
        // its view below, once the host has taken the view over.
        view->mBaseObjectData = added;
        view->mObj = engine::World::Instance().GetActiveScene().CreateObject("UnitView");
        added->SetBattleBaseObjectUnit(mHost->AddBattleUnit(std::move(view)));
        return added;
    }

    const std::vector<std::unique_ptr<ObjectPoolData>>& Pool() const { return mHost->mPool->Entries(); }
    // The Text sits on the child "Num" and not on the pooled object itself, so it is searched for
    // among the children.
    static std::string TextOf(const ObjectPoolData& entry) {
        return entry.mObject->GetComponentInChildren<engine::Text>(true)->text;
    }
    static std::string StateOf(const ObjectPoolData& entry) {
        return entry.mObject->GetComponentInChildren<engine::Animator>(true)->CurrentStateName();
    }

    GridSceneHost* mHost = nullptr;
    BattleShowInfoManager* mDisplay = nullptr;
};

TEST_F(DamageNumberTest, TextIsTheNegatedDamage) {
    // Zero must carry no sign, and healing, as negative damage, shows as a positive number. The
    // last case is the smallest int, whose negation does not fit an int, so the text has to be
    // built in a wider type or by other means.
    const std::pair<int, const char*> cases[] = {{35, "-35"},
                                                 {0, "0"},
                                                 {1, "-1"},
                                                 {-7, "7"},
                                                 {2147483647, "-2147483647"},
                                                 {-2147483647 - 1, "2147483648"}};
    for (const auto& [damage, text] : cases)
        EXPECT_EQ(BattleShowInfoManager::DamageText(damage), text) << damage;
}

TEST_F(DamageNumberTest, NumbersRiseOverTheUnitAndAlternateTheirStates) {
    BattleUnitObjectData* unit = AddUnitWithView({2, 3, 0});
    BattleManager& manager = BattleManager::Instance();
    manager.ShowDamage(*unit, 35, false);
    manager.ShowDamage(*unit, 0, true);  // same frame: a second entry
    // The side changes with every number, critical or not: the first is plain, the second takes
    // the R state and the third is plain again.
    manager.ShowDamage(*unit, 12, true);
    ASSERT_EQ(Pool().size(), 3u);
    EXPECT_EQ(TextOf(*Pool()[0]), "-35");
    EXPECT_EQ(TextOf(*Pool()[1]), "0");
    EXPECT_EQ(StateOf(*Pool()[0]), "ShowDamage");
    EXPECT_EQ(StateOf(*Pool()[1]), "ShowDamageCritR");
    EXPECT_EQ(StateOf(*Pool()[2]), "ShowDamageCrit");
    EXPECT_EQ(Pool()[0]->mKey, "DamageNum");
    EXPECT_EQ(Pool()[0]->mObject->GetParent(), mDisplay->mRootObject.Get());
    const engine::Vector3 pos = Pool()[0]->mObject->GetWorldPosition();
    EXPECT_FLOAT_EQ(pos.x, 2);
    // The number starts 1.5 above the unit's point: 3 + 1.5 = 4.5.
    EXPECT_FLOAT_EQ(pos.y, 4.5f);
    EXPECT_FLOAT_EQ(Pool()[0]->mObject->GetTransform().localScale.x, 1);
}

TEST_F(DamageNumberTest, EntriesGoBackAfterOneSecondOfEngineTimeAtAnyBattleSpeed) {
    BattleUnitObjectData* unit = AddUnitWithView({0, 0, 0});
    BattleManager& manager = BattleManager::Instance();
    manager.mBattleTimeRate = 2;
    manager.ShowDamage(*unit, 5, false);
    ASSERT_EQ(Pool().size(), 1u);
    // At double battle speed these 50 frames are 1.67 s of battle time, so an entry timed by that
    // clock would already be back.
    Step(50);  // 0.83 s
    EXPECT_TRUE(Pool()[0]->mIsUse);
    // 62 frames in all make about 1.03 s of engine time, just past the limit.
    Step(12);
    EXPECT_FALSE(Pool()[0]->mIsUse);
    EXPECT_FALSE(Pool()[0]->mObject->IsActiveSelf());

    manager.ShowDamage(*unit, 6, false);
    EXPECT_EQ(Pool().size(), 1u);  // the free entry is reused
    EXPECT_EQ(TextOf(*Pool()[0]), "-6");
    // The change of side carries over from the number before, even though the pooled entry is the
    // same one.
    EXPECT_EQ(StateOf(*Pool()[0]), "ShowDamageR");
}

TEST_F(DamageNumberTest, NothingWithoutADisplayOrAView) {
    BattleManager& manager = BattleManager::Instance();
    auto bare = std::make_unique<BattleUnitObjectData>();
    bare->Init();
    BattleUnitObjectData* noView = manager.AddObject(std::move(bare));
    manager.ShowDamage(*noView, 9, false);
    EXPECT_TRUE(Pool().empty());
    // A call that shows nothing must not use up a change of side either, so the next real number
    // would still start on the first one.
    EXPECT_EQ(mDisplay->mShowDamageDir, 0);

    BattleUnitObjectData* unit = AddUnitWithView({0, 0, 0});
    // No frame passes between this and the check below, so the display has to give up its instance
    // as soon as it is destroyed.
    engine::World::Instance().Destroy(mDisplay->GetGameObject());
    EXPECT_EQ(BattleShowInfoManager::Instance(), nullptr);
    manager.ShowDamage(*unit, 9, false);
    EXPECT_TRUE(Pool().empty());
}

}  // namespace
