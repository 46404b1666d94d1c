/*
 * Drives the battle's on-screen banners in a demonstration battle and checks how they look and
 * move over time. The first fixture calls the display methods of BattleShowInfoManager directly,
 * then steps the engine by counted frames and reads positions, scales, colours and active flags
 * from the manager's own fields. The second fixture starts the fight through the scene's buttons
 * and judges the banner from outside, by the draw commands of the last frame and by the effect
 * record in BattleManager. Both need the demo battle set up first, and the expected values depend
 * on how many frames have passed since the triggering call.
 */
#include <gtest/gtest.h>

#include "battle/demo/BattleDemo.h"
#include "battle/effects/BattleEffectObjectData.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/BattleShowInfoManager.h"
#include "battle/scenes/BattleStage.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/ObjectPoolData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"

namespace {

// The four banners of the shipped scene template's information layer, shown by hand (no battle
// shows them).
class BattleBannerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The setup receives a callback that advances one frame, so it can run the engine while it
        // builds the battle. The display manager is fetched afterwards because its instance has to
        // exist by then.
        ASSERT_NE(testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, 7, [this] { Step(1); }), nullptr);
        mDisplay = BattleShowInfoManager::Instance();
        ASSERT_NE(mDisplay, nullptr);
    }
    // Engine time in whole frames of 1/60 s.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    static float X(const engine::GameObject* object) { return object->GetTransform().localPosition.x; }

    BattleShowInfoManager* mDisplay = nullptr;
};

// The look changes at 10 and again at 20. The cases sit on both sides of each border: 9 is still
// white at scale 1, 10 is yellow at 1.15, 19 is still yellow, and 20 is red at 1.3 with the
// special object switched on.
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
        // No frame is stepped between this call and the checks, so text, colours, scale and active
        // flags all have to be set within the call itself.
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
    // Wait rounds to whole frames: 0.2 s gives 12 and the following 0.15 s gives 9. The number is
    // about 1.25 times its size at frame 12, hence the tolerance, and exactly back at 1 by frame
    // 21.
    Wait(0.2f);
    EXPECT_NEAR(number->GetTransform().localScale.x, 1.25f, 0.02f);
    Wait(0.15f);
    EXPECT_FLOAT_EQ(number->GetTransform().localScale.x, 1);

    // The times below add up from this call. At 0.4 s the alpha is still full, at 0.6 s both fade
    // and shrink are under way, and at 0.8 s the group is already hidden.
    mDisplay->DisappearHitPaintNum();
    Wait(0.4f);
    EXPECT_FLOAT_EQ(mDisplay->mHitNumCanvasGroup->alpha, 1) << "the fade waits 0.5 s";
    Wait(0.2f);
    EXPECT_LT(mDisplay->mHitNumCanvasGroup->alpha, 1);
    EXPECT_LT(mDisplay->mHitGroupObject->GetTransform().localScale.x, 1);
    Wait(0.2f);
    EXPECT_FALSE(mDisplay->mHitGroupObject->IsActiveSelf());
    // Alpha is back at 1 although the group is hidden, so the hiding is done by the active flag
    // and a later show does not inherit a transparent group.
    EXPECT_FLOAT_EQ(mDisplay->mHitNumCanvasGroup->alpha, 1);
}

TEST_F(BattleBannerTest, WaveBannerSlidesInStaysAndSlidesOutStillActive) {
    engine::GameObject* wave = mDisplay->mWaveGroupObject.Get();
    mDisplay->ShowWaveMsg("第2波");
    // One full canvas width plus the margin puts the banner out of view. The same distance is used
    // on both sides: it enters from +off, rests at 0 and leaves to -off.
    const float off = engine::Canvas::kWidth + BattleShowInfoManager::kBannerMargin;
    EXPECT_EQ(mDisplay->mTextWave->text, "第2波");
    EXPECT_TRUE(wave->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(X(wave), off);
    Wait(1);
    EXPECT_FLOAT_EQ(X(wave), 0);
    // This reaches 2.6 s after the call, which covers the stay in the middle as well as the slide
    // out.
    Wait(1.6f);
    EXPECT_FLOAT_EQ(X(wave), -off);
    // The banner is parked beyond the left edge instead of being deactivated, so its active flag
    // cannot tell whether it is on view.
    EXPECT_TRUE(wave->IsActiveSelf());
}

TEST_F(BattleBannerTest, AceBannerSlidesInShakesTheSceneAndLeaves) {
    engine::GameObject* group = mDisplay->mSkillGroupObject.Get();
    engine::GameObject* name = mDisplay->mSkillName->GetGameObject();
    engine::GameObject* head = mDisplay->mSkillHead->GetGameObject();
    mDisplay->AppearSkillPaintName("T3001", 3);
    EXPECT_TRUE(group->IsActiveInHierarchy());
    // The start positions are checked before any frame runs, so the call must place both parts
    // itself; otherwise they would show for a frame wherever the last use left them.
    EXPECT_FLOAT_EQ(X(name), -1000);
    EXPECT_FLOAT_EQ(X(head), -450);
    EXPECT_EQ(mDisplay->mSkillAnimator->FiredTriggers().back(), "Start");
    // The picture and its width are read one frame after the call, unlike the positions above,
    // which must be right at once.
    Step(1);
    EXPECT_FALSE(mDisplay->mSkillName->overrideSprite.empty()) << "the skill's name picture ships";
    EXPECT_EQ(mDisplay->mSkillName->GetGameObject()->GetComponent<engine::RectTransform>()->sizeDelta.x, 520);
    BattleScene* scene = BattleScene::Instance();
    ASSERT_NE(scene, nullptr);
    // There must be no shake yet. Without this check, a sequence found after the slide in could
    // have been started by something other than the banner's arrival.
    EXPECT_EQ(scene->mShakeSequence, nullptr);
    // These 27 frames follow the single step above, so the parts are checked at rest 28 frames
    // after the call.
    Wait(0.45f);
    EXPECT_FLOAT_EQ(X(name), 0);
    EXPECT_FLOAT_EQ(X(head), 0);
    ASSERT_NE(scene->mShakeSequence, nullptr) << "the banner's arrival shakes the scene";
    EXPECT_TRUE(scene->mShakeSequence->IsActive());
    Wait(1.5f);
    // The name carries on to the side opposite its start, from -1000 through 0 to 1000, while the
    // head returns to -450 where it came from. The group then ends flattened to a height scale of
    // 0.
    EXPECT_FLOAT_EQ(X(name), 1000);
    EXPECT_FLOAT_EQ(X(head), -450);
    EXPECT_FLOAT_EQ(group->GetTransform().localScale.y, 0);
}

TEST_F(BattleBannerTest, KillBannerPlaysItsSkeletonOnce) {
    mDisplay->AppearKillPaintName(2);
    EXPECT_TRUE(mDisplay->mKillGroupObject->IsActiveInHierarchy());
    engine::SkeletonAnimation* skeleton = mDisplay->mKillSkeletonGraphic->Animation();
    ASSERT_NE(skeleton, nullptr);
    // Track 0 holds the animation now playing. Its entry must not loop, or the banner would start
    // over instead of playing once.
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
        // The search does not stop at a match, so with several numbers in use it would return the
        // last one. It returns null when none is in use.
        for (const auto& entry : BattleScene::Instance()->GetObjectPool()->Entries())
            if (entry->mKey == "DamageNum" && entry->mIsUse) found = entry.get();
        return found;
    };
    const engine::Color white{1, 1, 1, 1}, red{1, 59 / 255.0f, 47 / 255.0f, 1};
    manager.ShowDamage(*units.front(), 40, true);
    const ObjectPoolData* crit = latest();
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(colourOf(crit), red);
    // After 66 frames the number has run out and its entry is free again. The second ShowDamage
    // depends on this, since an entry still in use could not be handed out.
    Wait(1.1f);
    EXPECT_FALSE(crit->mIsUse);
    manager.ShowDamage(*units.front(), 40, false);
    // The same entry now shows a plain hit, so the colour has to be written on each show. If it
    // were set for critical hits alone, the red of the first number would remain.
    EXPECT_EQ(latest(), crit) << "the first free entry is reused";
    EXPECT_EQ(colourOf(crit), white);
}

}  // namespace

namespace {

// The fight-start banner, seen through the draw list: "开战" on its ribbon scales in over the
// middle of the field, stays, fades out, and its record ends as the fade does (at battle speed 1
// and 2).
class FightStartBannerTest : public testing_support::EngineTest {
  protected:
    // The demonstration's battle, waiting for the fight, drawn every frame.
    bool Open() {
        const bool open = testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, 7, [this] { Step(1); });
        // Drawn reads the draw list, so drawing must be on before the frames under test. It is
        // switched on after the setup and stays on for the steps that follow.
        engine::UiSystem::SetDrawing(true);
        return open;
    }
    // The banner's text and ribbon as drawn in the last frame.
    static std::vector<engine::DrawCommand> Drawn() {
        // The commands are copied out, so the result does not depend on the draw list once this
        // returns.
        std::vector<engine::DrawCommand> banner;
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            if (c.source.find("FightStart") != std::string::npos) banner.push_back(c);
        return banner;
    }
    // Finds the active effect record of the banner among all battle objects. The cast gives null
    // for other kinds of object, which are skipped, and a null result means the banner is not
    // running.
    static const BattleEffectObjectData* Record() {
        for (BattleBaseObjectData* object : BattleManager::Instance().GetBattleObjectList()) {
            const auto* effect = dynamic_cast<const BattleEffectObjectData*>(object);
            if (effect && effect->mIsActive && effect->mEffectId == "FightStart") return effect;
        }
        return nullptr;
    }
};

// Frames of 1/60 s the banner's animation lasts at a battle speed.
int BannerFrames(float rate) {
    // A higher rate shortens the banner in proportion, so rate 2 takes half the frames of rate 1.
    // Adding 0.5 rounds to the nearest frame.
    return static_cast<int>(BattleStage::kFightStartTime / rate * 60 + 0.5f);
}

TEST_F(FightStartBannerTest, ItScalesInHoldsAndFadesOutWithinItsAnimationAtEveryBattleSpeed) {
    for (const float rate : {1.0f, 2.0f}) {
        SCOPED_TRACE(rate);
        ASSERT_TRUE(Open());
        BattleScene* scene = BattleScene::Instance();
        // The button is pressed only when the speed differs from the wanted one, and the assertion
        // after it requires that one press to be enough.
        if (rate != BattleManager::Instance().mBattleTimeRate) scene->OnClick("Speed");
        ASSERT_EQ(BattleManager::Instance().mBattleTimeRate, rate);
        scene->OnClick("Fight");
        // Width starts at 0 and alpha at 1 so that the first text drawn passes both comparisons.
        // After that each value is compared with the one before it: width may not shrink and alpha
        // may not rise.
        float width = 0;
        float alpha = 1;
        bool read = false;
        bool faded = false;
        const int frames = BannerFrames(rate);
        // The loop stops one frame short of the computed length, where the record must still
        // exist. The two steps after it end one frame past that length, where it must be gone, so
        // rounding by a frame does not matter.
        for (int frame = 0; frame < frames - 1; ++frame) {
            Step(1);
            ASSERT_NE(Record(), nullptr) << "frame " << frame;
            for (const engine::DrawCommand& c : Drawn()) {
                // The ribbon is among the drawn commands too, but the text alone is measured,
                // since mixing their sizes would upset the width comparison.
                if (c.kind != engine::DrawCommand::Kind::Text) continue;
                read = read || (!c.runs.empty() && c.runs[0].text == "开战");
                // It grows (the first quarter), then holds its size or grows a little as it fades.
                EXPECT_GE(c.Bounds().w, width);
                width = c.Bounds().w;
                EXPECT_LE(c.color.a, alpha);
                alpha = c.color.a;
                faded = faded || alpha < 0.4f;
            }
        }
        EXPECT_TRUE(read) << "the banner reads 开战";
        EXPECT_GT(width, 400) << "it stands out over the field's middle";
        EXPECT_TRUE(faded) << "it has faded out before its end";
        Step(2);
        EXPECT_EQ(Record(), nullptr) << "gone once its animation is over";
        EXPECT_TRUE(Drawn().empty());
    }
}

}  // namespace
