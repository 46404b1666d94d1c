#include <gtest/gtest.h>

#include "battle/demo/BattleDemo.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/BattleShowInfoManager.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/ObjectPoolData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"

namespace {

// The four banners of the shipped scene template's information layer, shown by hand (no battle
// shows them).
class BattleBannerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, 7, [this] { Step(1); }), nullptr);
        mDisplay = BattleShowInfoManager::Instance();
        ASSERT_NE(mDisplay, nullptr);
    }
    // Engine time in whole frames of 1/60 s.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    static float X(const engine::GameObject* object) { return object->GetTransform().localPosition.x; }

    BattleShowInfoManager* mDisplay = nullptr;
};

TEST_F(BattleBannerTest, HitCounterLooksByTheCount) {
    const engine::Color white{1, 1, 1, 1}, yellow{1, 0.9607843f, 0.2784314f, 1},
        red{1, 0.13725491f, 0.043137256f, 1};
    const struct {
        int num;
        engine::Color colour;
        float scale;
        bool special;
    } cases[] = {{0, white, 1, false},       {9, white, 1, false},  {10, yellow, 1.15f, false},
                 {19, yellow, 1.15f, false}, {20, red, 1.3f, true}, {99, red, 1.3f, true}};
    for (const auto& c : cases) {
        mDisplay->ChangeHitPaintNum(c.num);
        EXPECT_EQ(mDisplay->mCurHitNum, c.num);
        EXPECT_EQ(mDisplay->mTextHitNum->text, std::to_string(c.num) + " HIT");
        EXPECT_EQ(mDisplay->mTextDamageNum->text, "+0 %");
        EXPECT_EQ(mDisplay->mTextHitNum->color, c.colour) << c.num;
        EXPECT_EQ(mDisplay->mTextDamageTitle->color, c.colour) << c.num;
        EXPECT_EQ(mDisplay->mImageHitString->color, c.colour) << c.num;
        EXPECT_TRUE(mDisplay->mHitGroupObject->IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(mDisplay->mHitGroupObject->GetTransform().localScale.x, c.scale) << c.num;
        EXPECT_EQ(mDisplay->mHitNumSpecialObject->IsActiveSelf(), c.special) << c.num;
    }
}

TEST_F(BattleBannerTest, HitNumberPulsesAndTheCounterFadesOutHiddenAtFullAlpha) {
    mDisplay->ChangeHitPaintNum(3);
    engine::GameObject* number = mDisplay->mHitNumObject.Get();
    Wait(0.2f);
    EXPECT_NEAR(number->GetTransform().localScale.x, 1.25f, 0.02f);
    Wait(0.15f);
    EXPECT_FLOAT_EQ(number->GetTransform().localScale.x, 1);

    mDisplay->DisappearHitPaintNum();
    Wait(0.4f);
    EXPECT_FLOAT_EQ(mDisplay->mHitNumCanvasGroup->alpha, 1) << "the fade waits 0.5 s";
    Wait(0.2f);
    EXPECT_LT(mDisplay->mHitNumCanvasGroup->alpha, 1);
    EXPECT_LT(mDisplay->mHitGroupObject->GetTransform().localScale.x, 1);
    Wait(0.2f);
    EXPECT_FALSE(mDisplay->mHitGroupObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(mDisplay->mHitNumCanvasGroup->alpha, 1);
}

TEST_F(BattleBannerTest, WaveBannerSlidesInStaysAndSlidesOutStillActive) {
    engine::GameObject* wave = mDisplay->mWaveGroupObject.Get();
    mDisplay->ShowWaveMsg("第2波");
    const float off = engine::Canvas::kWidth + BattleShowInfoManager::kBannerMargin;
    EXPECT_EQ(mDisplay->mTextWave->text, "第2波");
    EXPECT_TRUE(wave->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(X(wave), off);
    Wait(1);
    EXPECT_FLOAT_EQ(X(wave), 0);
    Wait(1.6f);
    EXPECT_FLOAT_EQ(X(wave), -off);
    EXPECT_TRUE(wave->IsActiveSelf());
}

TEST_F(BattleBannerTest, AceBannerSlidesInShakesTheSceneAndLeaves) {
    engine::GameObject* group = mDisplay->mSkillGroupObject.Get();
    engine::GameObject* name = mDisplay->mSkillName->GetGameObject();
    engine::GameObject* head = mDisplay->mSkillHead->GetGameObject();
    mDisplay->AppearSkillPaintName("T3001", 3);
    EXPECT_TRUE(group->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(X(name), -1000);
    EXPECT_FLOAT_EQ(X(head), -450);
    EXPECT_EQ(mDisplay->mSkillAnimator->FiredTriggers().back(), "Start");
    Step(1);
    EXPECT_FALSE(mDisplay->mSkillName->overrideSprite.empty()) << "the skill's name picture ships";
    EXPECT_EQ(mDisplay->mSkillName->GetGameObject()->GetComponent<engine::RectTransform>()->sizeDelta.x, 520);
    BattleScene* scene = BattleScene::Instance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->mShakeSequence, nullptr);
    Wait(0.45f);
    EXPECT_FLOAT_EQ(X(name), 0);
    EXPECT_FLOAT_EQ(X(head), 0);
    ASSERT_NE(scene->mShakeSequence, nullptr) << "the banner's arrival shakes the scene";
    EXPECT_TRUE(scene->mShakeSequence->IsActive());
    Wait(1.5f);
    EXPECT_FLOAT_EQ(X(name), 1000);
    EXPECT_FLOAT_EQ(X(head), -450);
    EXPECT_FLOAT_EQ(group->GetTransform().localScale.y, 0);
}

TEST_F(BattleBannerTest, KillBannerPlaysItsSkeletonOnce) {
    mDisplay->AppearKillPaintName(2);
    EXPECT_TRUE(mDisplay->mKillGroupObject->IsActiveInHierarchy());
    engine::SkeletonAnimation* skeleton = mDisplay->mKillSkeletonGraphic->Animation();
    ASSERT_NE(skeleton, nullptr);
    const auto entry = skeleton->GetState().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), "animation");
    EXPECT_FALSE(entry->loop);
}

// The shipped damage number: crit states red, plain states white, also on a reused entry.
TEST_F(BattleBannerTest, CritNumbersDrawRedAndPlainOnesWhiteOnAReusedEntry) {
    BattleManager& manager = BattleManager::Instance();
    const std::vector<BattleUnitObjectData*> units =
        manager.GetAppointCampUnitList(BattleObjectCampType::ENEMY);
    ASSERT_FALSE(units.empty());
    const auto colourOf = [](const ObjectPoolData* entry) {
        return entry->mObject->GetComponentInChildren<engine::Text>(true)->color;
    };
    const auto latest = [] {
        // The number on show (no fight runs, so it is the only one).
        const ObjectPoolData* found = nullptr;
        for (const auto& entry : BattleScene::Instance()->GetObjectPool()->Entries())
            if (entry->mKey == "DamageNum" && entry->mIsUse) found = entry.get();
        return found;
    };
    const engine::Color white{1, 1, 1, 1}, red{1, 59 / 255.0f, 47 / 255.0f, 1};
    manager.ShowDamage(*units.front(), 40, true);
    const ObjectPoolData* crit = latest();
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(colourOf(crit), red);
    Wait(1.1f);
    EXPECT_FALSE(crit->mIsUse);
    manager.ShowDamage(*units.front(), 40, false);
    EXPECT_EQ(latest(), crit) << "the first free entry is reused";
    EXPECT_EQ(colourOf(crit), white);
}

}  // namespace
