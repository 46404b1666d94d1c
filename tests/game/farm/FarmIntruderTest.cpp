#include <gtest/gtest.h>

#include "FarmHelperTestBase.h"
#include "battle/units/BattleHurtData.h"
#include "farm/BattleIntruderObjectData.h"
#include "framework/Constant.h"
#include "guide/GuideManager.h"

namespace {

// Intrusions open from level 3 of the shipped tables; Intruder1 is unlocked from level 2.
class FarmIntruderTest : public farm_test::FarmHelperTestBase {
  protected:
    void SetUp() override {
        FarmHelperTestBase::SetUp();
        UserModel::Instance().mChapterID = 3;
        GameUi::Current().createDialog = [this](const std::string& path, GameUi::ParametersPtr,
                                                GameUi::CompleteCallback) { mDialogs.push_back(path); };
        engine::World::Instance().GetActiveScene().CreateObject("Guide")->AddComponent<GuideManager>();
        StartFarm();
    }

    static void Hurt(BattleUnitObjectData& unit, float damage) {
        BattleHurtData hurt;
        hurt.mDamage = damage;
        hurt.mPrintDamage = false;
        unit.Onhurt(hurt);
    }

    static BattleIntruderObjectData* Intruder() {
        return dynamic_cast<BattleIntruderObjectData*>(Manager().mIntruder);
    }

    // The farm of a new main scene, with its warning.
    void Reload() {
        engine::World::Instance().Destroy(mFarmObject);
        Step();
        BuildFarm();
        mWarning = Marker("Warning", 0, 8);
        mWarning->SetActive(false);
        mFarm->mWarningObject = engine::Handle<engine::GameObject>(mWarning);
        StartFarm();
    }

    int Opened(const std::string& path) const {
        return static_cast<int>(std::count(mDialogs.begin(), mDialogs.end(), path));
    }

    std::vector<std::string> mDialogs;
};

// HPMultiple 2 of the chapter's IntruderLevel row times HP 50 of the intruder: 100 hit points.
// The reward is granted and shown once, by the blow that kills; later blows change nothing.
TEST_F(FarmIntruderTest, HitPointsComeFromTheLevelMultipleAndTheRewardIsClaimedOnce) {
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(3);
    ASSERT_NE(chapter, nullptr);
    StaticDataInterface::IntruderLevel.mDatas[std::to_string(chapter->IntruderLevel)].HPMultiple = 2;
    StaticDataInterface::Intruder.mDatas["Intruder1"].HP = 50;
    BattleIntruderObjectData* intruder = Manager().CreateBossData("Intruder1");
    ASSERT_NE(intruder, nullptr);
    EXPECT_EQ(intruder->mUnitId, "Intruder1");
    EXPECT_EQ(intruder->mBattleUnitType, BattleUnitType::INTRUDER);
    EXPECT_EQ(intruder->CampType(), BattleObjectCampType::ENEMY);
    EXPECT_TRUE(Manager().IsInSaunterArea(intruder->mPos));
    EXPECT_FLOAT_EQ(intruder->Attribute(AttributeType::MaxHp), 100);
    EXPECT_FLOAT_EQ(intruder->Attribute(AttributeType::Hp), 100);
    const int64_t gold = Held(Constant::Gold_ID);
    Hurt(*intruder, 99.5f);
    EXPECT_FALSE(intruder->mIsDead);
    Hurt(*intruder, 0.5f);
    EXPECT_TRUE(intruder->mIsDead);
    const int64_t rewarded = Held(Constant::Gold_ID);
    EXPECT_GT(rewarded, gold);
    EXPECT_EQ(Opened(Constant::ShowRewardPropsDialog), 1);
    Hurt(*intruder, 10);
    intruder->Dead();
    EXPECT_EQ(Held(Constant::Gold_ID), rewarded);
    EXPECT_EQ(Opened(Constant::ShowRewardPropsDialog), 1);
    EXPECT_EQ(Manager().CreateBossData("Nobody"), nullptr);
}

// The timer stays put while intrusions are locked; unlocked it counts down, the intrusion starts on
// the frame after it reached 0 (warning, intruder named at once, the guide told), and ends once
// its intruder is gone, with a new timer. Every timer drawn lies in [60, 120].
TEST_F(FarmIntruderTest, TheIntrusionCycle) {
    BreedManager& manager = Manager();
    EXPECT_GE(manager.mIntrusionTimer, 60);
    EXPECT_LE(manager.mIntrusionTimer, 120);
    UserModel::Instance().mChapterID = 2;
    manager.mIntrusionTimer = 1;
    for (int i = 0; i < 20; ++i) manager.BattleUpdate(0.25f);
    EXPECT_FLOAT_EQ(manager.mIntrusionTimer, 1);
    UserModel::Instance().mChapterID = 3;
    for (int i = 0; i < 4; ++i) manager.BattleUpdate(0.25f);
    EXPECT_FLOAT_EQ(manager.mIntrusionTimer, 0);
    EXPECT_FALSE(manager.mIsIntrusion);
    manager.BattleUpdate(0.25f);
    ASSERT_TRUE(manager.mIsIntrusion);
    ASSERT_NE(Intruder(), nullptr);
    EXPECT_TRUE(mWarning->IsActiveSelf());
    EXPECT_EQ(GuideManager::Instance()->mGuideTriggerCommand, GuideCommand::Intruder);
    for (int i = 0; i < 8; ++i) manager.BattleUpdate(0.25f);
    EXPECT_TRUE(manager.mIsIntrusion);
    Intruder()->mIsActive = false;
    manager.BattleUpdate(0.25f);
    EXPECT_FALSE(manager.mIsIntrusion);
    EXPECT_FALSE(mWarning->IsActiveSelf());
    for (int i = 0; i < 50; ++i) {
        const float timer = manager.GetNextIntrusionTimer();
        EXPECT_TRUE(timer >= 60 && timer <= 120) << timer;
    }
}

// A new main scene during an intrusion: a fresh intruder at full health, the warning again, the
// guide told again, and the countdown where it was; the old intruder is forgotten by Init.
TEST_F(FarmIntruderTest, AReloadDuringAnIntrusionSpawnsAFreshIntruder) {
    BreedManager& manager = Manager();
    manager.StartIntrusion();
    ASSERT_NE(Intruder(), nullptr);
    Hurt(*Intruder(), 30);
    manager.mIntrusionTimer = 42;
    GuideManager::Instance()->mGuideTriggerCommand = GuideCommand::None;
    BattleUnitObjectData* old = manager.mIntruder;
    Reload();
    EXPECT_TRUE(manager.mIsIntrusion);
    ASSERT_NE(Intruder(), nullptr);
    EXPECT_NE(manager.mIntruder, old);
    EXPECT_FLOAT_EQ(Intruder()->Attribute(AttributeType::Hp), Intruder()->Attribute(AttributeType::MaxHp));
    EXPECT_TRUE(mWarning->IsActiveSelf());
    EXPECT_EQ(GuideManager::Instance()->mGuideTriggerCommand, GuideCommand::Intruder);
    EXPECT_FLOAT_EQ(manager.mIntrusionTimer, 42);
    manager.Init();
    EXPECT_EQ(manager.mIntruder, nullptr);
}

// With no intruder unlocked for the level the intrusion is skipped and a new time drawn.
TEST_F(FarmIntruderTest, WithoutAnUnlockedIntruderTheIntrusionIsSkipped) {
    for (auto& [id, level] : StaticDataInterface::Chapter.mDatas) level.UnlockIntruder.clear();
    BreedManager& manager = Manager();
    manager.mIntrusionTimer = 0;
    manager.BattleUpdate(0.25f);
    EXPECT_FALSE(manager.mIsIntrusion);
    EXPECT_EQ(manager.mIntruder, nullptr);
    EXPECT_GE(manager.mIntrusionTimer, 60);
    EXPECT_FALSE(mWarning->IsActiveSelf());
}

// "Test" spawns an intruder without an intrusion; "Boss" starts one.
TEST_F(FarmIntruderTest, TheTestAndBossButtons) {
    BreedManager& manager = Manager();
    mFarm->OnClick("Test");
    EXPECT_NE(Intruder(), nullptr);
    EXPECT_FALSE(manager.mIsIntrusion);
    mFarm->OnClick("Boss");
    EXPECT_TRUE(manager.mIsIntrusion);
    EXPECT_TRUE(mWarning->IsActiveSelf());
}

}  // namespace
