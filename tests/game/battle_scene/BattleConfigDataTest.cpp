/*
 * Pins the tuning values of a battle: their defaults, the names a template can set, and which
 * component counts as the current instance. Components are created on objects in the active scene
 * and destroyed again to follow the instance pointer through its life. The last test ties this to
 * BattleManager, which takes its base distance from the current instance and falls back to 5
 * without one.
 */
#include <gtest/gtest.h>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleConfigData.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace {

class BattleConfigDataTest : public testing_support::EngineTest {
  protected:
    // The component belongs to the new scene object, so the returned pointer is good only until
    // that object is destroyed.
    BattleConfigData* MakeConfig(const char* name) {
        engine::GameObject* object = engine::World::Instance().GetActiveScene().CreateObject(name);
        return object->AddComponent<BattleConfigData>();
    }
};

TEST_F(BattleConfigDataTest, ConstructorValuesAreTheTuningDefaults) {
    // Built directly, without a game object or template, so the values read here can only come
    // from construction.
    const BattleConfigData config;
    EXPECT_FLOAT_EQ(config.mLineAttackSameEnemyNeedDis, 2.5f);
    EXPECT_FLOAT_EQ(config.mLineDisAdditionBaseDis, 5);
    EXPECT_EQ(config.mComposeTreasureNeedNum, 3);
    EXPECT_EQ(config.mCanDrawLineMaxDis, 30);
    EXPECT_FLOAT_EQ(config.mAutoFightAdditionalConsumeMp, 1.2f);
    EXPECT_FLOAT_EQ(config.mAutoFightSafePosRange, 3);
    EXPECT_FLOAT_EQ(config.mAutoFightSafePosProbability, 0.3f);
    EXPECT_EQ(config.mRefreshTreasureNeedMoney, 10);
    EXPECT_FLOAT_EQ(config.mTurretBasePosX, 0);
    EXPECT_FLOAT_EQ(config.mTurretBasePosY, 0);
    EXPECT_FLOAT_EQ(config.mTurretBaseIntervalX, 0.5f);
    EXPECT_FLOAT_EQ(config.mTurretBaseIntervalY, 0.5f);
    EXPECT_FLOAT_EQ(config.mLineAttackMoveSpeed, 40);
    EXPECT_FLOAT_EQ(config.mLineAttackStaticTime, 0.2f);
    EXPECT_EQ(config.mTalentClassNum, 4);
    EXPECT_EQ(config.mDefaultPickUpRange, 2);
    EXPECT_TRUE(config.mPrefabObjectList.empty());
    EXPECT_TRUE(config.mPrefabNumList1.empty());
    EXPECT_TRUE(config.mPrefabStringList.empty());
    EXPECT_TRUE(config.mPrefabNumList2.empty());
    EXPECT_FLOAT_EQ(config.mUseAceDisMinDis, 0);
    EXPECT_FLOAT_EQ(config.mUseAceDisMaxDis, 0);
    EXPECT_EQ(config.mFreeRefreshTalentNum, 1);
}

TEST_F(BattleConfigDataTest, TemplatesCanSetEveryField) {
    const char* names[] = {"mLineAttackSameEnemyNeedDis",
                           "mLineDisAdditionBaseDis",
                           "mComposeTreasureNeedNum",
                           "mCanDrawLineMaxDis",
                           "mAutoFightAdditionalConsumeMp",
                           "mAutoFightSafePosRange",
                           "mAutoFightSafePosProbability",
                           "mRefreshTreasureNeedMoney",
                           "mTurretBasePosX",
                           "mTurretBasePosY",
                           "mTurretBaseIntervalX",
                           "mTurretBaseIntervalY",
                           "mLineAttackMoveSpeed",
                           "mLineAttackStaticTime",
                           "mTalentClassNum",
                           "mDefaultPickUpRange",
                           "mPrefabObjectList",
                           "mPrefabNumList1",
                           "mPrefabStringList",
                           "mPrefabNumList2",
                           "mUseAceDisMinDis",
                           "mUseAceDisMaxDis",
                           "mFreeRefreshTalentNum"};
    const engine::FieldTable& fields = BattleConfigData::Fields();
    // The count and the lookups work together. A lookup fails when a listed field is missing, and
    // the count fails when the table gains a field that is not listed here.
    EXPECT_EQ(fields.entries.size(), std::size(names));
    for (const char* name : names) EXPECT_NE(fields.Find(name), nullptr) << name;
}

TEST_F(BattleConfigDataTest, InstanceIsTheLatestCreatedAndClearsWhenItGoes) {
    // The test relies on starting with no instance, so a component left over from earlier would
    // fail here.
    EXPECT_EQ(BattleConfigData::Instance(), nullptr);
    BattleConfigData* first = MakeConfig("First");
    EXPECT_EQ(BattleConfigData::Instance(), first);
    BattleConfigData* second = MakeConfig("Second");
    EXPECT_EQ(BattleConfigData::Instance(), second);

    // The older scene's component going leaves the newer instance in place.
    engine::World::Instance().Destroy(first->GetGameObject());
    // The frame lets the destruction of the first component run its course. Its teardown may clear
    // the instance only if it is still the instance itself, or the second one would be lost here.
    Step();
    EXPECT_EQ(BattleConfigData::Instance(), second);

    engine::World::Instance().Destroy(second->GetGameObject());
    // The instance is already null when Destroy returns, before any frame has run. The second
    // check shows that the following frame does not bring it back.
    EXPECT_EQ(BattleConfigData::Instance(), nullptr);
    Step();
    EXPECT_EQ(BattleConfigData::Instance(), nullptr);
}

TEST_F(BattleConfigDataTest, ChapterWorldAnswersTheBaseDistanceOfTheInstanceOrFive) {
    BattleManager& manager = BattleManager::Instance();
    EXPECT_FLOAT_EQ(manager.GetLineDisAdditionBaseDis(), 5);
    BattleConfigData* config = MakeConfig("Config");
    // 8 differs from both the default and the fallback, which are 5, so the answer below can only
    // have come from this component.
    config->mLineDisAdditionBaseDis = 8;
    EXPECT_FLOAT_EQ(manager.GetLineDisAdditionBaseDis(), 8);
    engine::World::Instance().Destroy(config->GetGameObject());
    // The fallback applies at once, without a frame in between, so the manager does not keep the 8
    // it answered before.
    EXPECT_FLOAT_EQ(manager.GetLineDisAdditionBaseDis(), 5);
}

}  // namespace
