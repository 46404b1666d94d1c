#include <gtest/gtest.h>

#include "FarmTouchTestBase.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BreedNestComponent.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/MantisEggInfo.h"
#include "skill_assets/AttributeType.h"

namespace {

using farm_touch_test::FarmTouchTestBase;

class FarmGuideHooksTest : public FarmTouchTestBase {
  protected:
    static BreedManager& Manager() { return BreedManager::Instance(); }

    static void Unfinish(int group) {
        auto& finished = UserModel::Instance().mFinishedGuideGroupList;
        finished.erase(std::remove(finished.begin(), finished.end(), group), finished.end());
    }

    static void ReadyEgg(int slot) {
        MantisEggInfo egg;
        egg.slotIndex = slot;
        egg.quality = 101;
        egg.childMantisInfo.ID = "Mantis1";
        UserModel::Instance().mMantisEggInfos[slot] = egg;
    }
};

// Each step id and what the farm does with it; unknown ids do nothing but the log line.
TEST_F(FarmGuideHooksTest, TheStepEventsSetAndClearTheTutorialFlags) {
    OpenFarm(2);
    BreedManager& m = Manager();
    struct Case {
        const char* start;
        bool* flag;
        const char* end;
    };
    for (const Case c : {Case{"BreedGuideStart", &m.mIsGuideStart, "FinishMoveTogether"},
                         Case{"BreedGoldStart", &m.mIsGuideStart, "BreedGoldFinish"},
                         Case{"BreedGuideMoveTogether", &m.mIsGuideMoveTogether, nullptr},
                         Case{"BreedPickStart", &m.mIsGuidePickGold, nullptr},
                         Case{"WaitAttackBoss", &m.mIsGuideAttackBoss, nullptr},
                         Case{"BreedClickEgg", &m.mIsGuideClickEgg, nullptr}}) {
        SCOPED_TRACE(c.start);
        mFarm->StartGuideEvent(c.start);
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(LogContains(std::string("StartGuideEvent guideID === ") + c.start));
        if (c.end) {
            mFarm->EndGuideEvent(c.end);
            EXPECT_FALSE(*c.flag);
            EXPECT_TRUE(LogContains(std::string("EndGuideEvent guideID === ") + c.end));
        }
        *c.flag = false;
    }
    mFarm->StartGuideEvent("NoSuchStep");
    mFarm->EndGuideEvent("NoSuchStep");
    EXPECT_TRUE(LogContains("EndGuideEvent guideID === NoSuchStep"));
}

TEST_F(FarmGuideHooksTest, TheStartTutorialPlacesTwoUnitsAndTheMoveTogetherFreesTheirTouch) {
    OpenFarm(2);
    mFarm->StartGuideEvent("BreedGuideStart");
    const auto units = Mantises();
    EXPECT_FLOAT_EQ(units[0]->Pos().x, -2);
    EXPECT_FLOAT_EQ(units[1]->Pos().x, 2);
    EXPECT_FLOAT_EQ(units[1]->Pos().y, 0);
    Step();
    EXPECT_FALSE(TouchOf(units[0])->mCanControll);
    EXPECT_FALSE(TouchOf(units[1])->mCanControll);
    mFarm->StartGuideEvent("BreedGuideMoveTogether");
    EXPECT_TRUE(TouchOf(units[0])->mCanControll);
    EXPECT_TRUE(mFarm->mGuideMoveTargetObject->IsActiveSelf());
    EXPECT_TRUE(mFarm->mGuideMoveLineObject->IsActiveSelf());
    mFarm->EndGuideEvent("FinishMoveTogether");
    EXPECT_FALSE(mFarm->mGuideMoveTargetObject->IsActiveSelf());
    EXPECT_FALSE(mFarm->mGuideMoveLineObject->IsActiveSelf());
    Manager().mIsGuideMoveTogether = false;
}

// The tutorial expects two mantises and a lying coin; with fewer it acts on what there is.
TEST_F(FarmGuideHooksTest, TheTutorialStepsActOnWhatExists) {
    OpenFarm(1);
    mFarm->StartGuideEvent("BreedGuideStart");
    EXPECT_FLOAT_EQ(Mantises()[0]->Pos().x, -2);
    mFarm->StartGuideEvent("BreedPickStart");
    EXPECT_TRUE(Manager().mIsGuidePickGold);
    mFarm->StartGuideEvent("BreedGoldStart");
    EXPECT_EQ(Mantises()[0]->mCurMantisActionType, MantisActionType::Saunter);
    Step(60);
    const BattleEffectGoldData* coin = Manager().GetNearestGold(nullptr);
    ASSERT_NE(coin, nullptr);  // dropped at the origin, landing within a unit of it, holding 1 gold
    EXPECT_LE(std::abs(coin->Pos().x), 1);
    EXPECT_EQ(coin->mGoldNum, 1);
    EXPECT_TRUE(LogContains("新手引导需要两只螳螂"));
    EXPECT_TRUE(LogContains("拾取金币引导:农场上没有落地的金币"));
    Manager().mIsGuideStart = Manager().mIsGuidePickGold = false;
}

// "GuideBeginRuqin" freezes the farm: creatures and coins stand still, yet a tap on the intruder
// still hurts it; "FinsihAttack" lets the farm run again.
TEST_F(FarmGuideHooksTest, DuringTheIntrusionTutorialTheFarmStandsStillYetIntruderTapsHurt) {
    OpenFarm(2);
    BattleMantisObjectData* walker = Mantises()[0];
    walker->StartSaunter(5, -8);
    mFarm->CreateGoldUnit({-4, -6, 0}, 0, 1, 5, true, "");
    Step(2);
    BattleMantisObjectData* intruder = Mantises()[1];
    Place(intruder, -3, 1);
    intruder->SetAttribute(AttributeType::MaxHp, 100);
    intruder->SetAttribute(AttributeType::Hp, 100);
    TouchOf(intruder)->mIsBoss = true;
    mFarm->StartGuideEvent("GuideBeginRuqin");
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 0);
    const engine::Vector3 walkerAt = walker->Pos();
    BattleBaseObjectData* coin = nullptr;
    for (BattleBaseObjectData* object : Manager().GetBattleObjectList())
        if (dynamic_cast<BattleEffectGoldData*>(object)) coin = object;
    ASSERT_NE(coin, nullptr);
    const engine::Vector3 coinAt = coin->Pos();
    Step(60);
    EXPECT_FLOAT_EQ(walker->Pos().x, walkerAt.x);
    EXPECT_FLOAT_EQ(walker->Pos().y, walkerAt.y);
    EXPECT_FLOAT_EQ(coin->Pos().x, coinAt.x);
    mUi.TapWorld(BodyOf(intruder));
    EXPECT_LT(intruder->Attribute(AttributeType::Hp), 100);
    mFarm->EndGuideEvent("FinsihAttack");
    Step(30);
    EXPECT_NE(walker->Pos().x, walkerAt.x);
}

TEST_F(FarmGuideHooksTest, TheAttackTutorialFinishesAfterFiveUnscaledSecondsWhileFrozen) {
    OpenFarm(1);
    mFarm->StartGuideEvent("GuideBeginRuqin");
    const auto step = RunGuideStep(GuideCommand::WaitAttackIntruder);
    mFarm->StartGuideEvent("WaitAttackBoss");
    Advance(4.9f);
    EXPECT_EQ(mGuide->GetCurGuideItem(), step.get());
    EXPECT_TRUE(Manager().mIsGuideAttackBoss);
    Advance(0.2f);
    EXPECT_EQ(mGuide->GetCurGuideItem(), nullptr);
    EXPECT_FALSE(Manager().mIsGuideAttackBoss);
    mFarm->EndGuideEvent("FinsihAttack");
}

TEST_F(FarmGuideHooksTest, TwoReadyEggsBeforeTheEggTutorialReportFinishEggTwiceAFrame) {
    OpenFarm(1);
    Unfinish(103);
    // Each trigger starts the guide's reset timer, and timer ids are drawn in turn, so the ids
    // after a mark count the triggers.
    auto triggersOfOneFrame = [this] {
        mGuide->TriggerCommand(GuideCommand::None);
        const int64_t mark = mGuide->mSchedulerResetCommand;
        mFarm->UpdateEggMesgPaint(0);
        return mGuide->mSchedulerResetCommand - mark;
    };
    ReadyEgg(0);
    EXPECT_EQ(triggersOfOneFrame(), 1);
    EXPECT_EQ(mGuide->mGuideTriggerCommand, GuideCommand::FinishEgg);
    ReadyEgg(3);
    EXPECT_EQ(triggersOfOneFrame(), 2);  // one trigger per ready nest
    UserModel::Instance().mFinishedGuideGroupList.push_back(103);
    EXPECT_EQ(triggersOfOneFrame(), 0);
    Unfinish(102);
    EXPECT_EQ(triggersOfOneFrame(), 1);  // no egg lesson before the gold lesson, which is due again
    EXPECT_EQ(mGuide->mGuideTriggerCommand, GuideCommand::OpenEgg);
}

// A game stopped between the pairing lesson and the gold lesson starts with nothing left to open
// the gold lesson but the farm itself.
TEST_F(FarmGuideHooksTest, TheGoldLessonIsOpenedWhilePairedButNotPlayed) {
    OpenFarm(1);
    const auto opensGoldLesson = [this] {
        mGuide->TriggerCommand(GuideCommand::None);
        mFarm->UpdateEggMesgPaint(0);
        return mGuide->mGuideTriggerCommand == GuideCommand::OpenEgg;
    };
    EXPECT_FALSE(opensGoldLesson());
    Unfinish(102);
    EXPECT_TRUE(opensGoldLesson());
    Unfinish(101);
    EXPECT_FALSE(opensGoldLesson());
}

TEST_F(FarmGuideHooksTest, FinsihBreedReportsOpenEggAndTheHeroAreaStepsOpenTheirScreens) {
    OpenFarm(1);
    mFarm->EndGuideEvent("FinsihBreed");
    EXPECT_EQ(mGuide->mGuideTriggerCommand, GuideCommand::OpenEgg);
    mFarm->EndGuideEvent("ClickShenPin");
    EXPECT_EQ(DialogCount(Constant::DrawCardDialog), 1);
    EXPECT_TRUE(mFarm->mChrysalisBlackObject->IsActiveSelf());
    mFarm->EndGuideEvent("ClickShanDong");
    EXPECT_EQ(DialogCount(Constant::TalentCanteenDialog), 1);
}

// The pairing hint: considered while the soft guide is still locked (chapter 1), after the egg
// tutorial, with a free nest; its timer runs only while every unit can love.
TEST_F(FarmGuideHooksTest, AMantisThatCannotLoveKeepsThePairingTimerAtZero) {
    OpenFarm(2, 1);
    Mantises()[1]->mBreedCoolDownTimer = 30;
    for (int i = 0; i < 30; ++i) mFarm->UpdateNeedBreedTipPaint(1);
    EXPECT_FLOAT_EQ(mFarm->mNeedPaintBreedTimer, 0);
    EXPECT_FALSE(mFarm->mnNeedBreedObject->IsActiveSelf());
    Mantises()[1]->mBreedCoolDownTimer = 0;
    for (int i = 0; i < 20; ++i) mFarm->UpdateNeedBreedTipPaint(1);
    EXPECT_TRUE(mFarm->mnNeedBreedObject->IsActiveSelf());
}

TEST_F(FarmGuideHooksTest, WithTheSellingHintShownThePairingHintNeverShows) {
    OpenFarm(2, 1);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP);
    mFarm->UpdateNeedBreedTipPaint(0);
    EXPECT_TRUE(mFarm->mnNeedBreedObject->IsActiveSelf());
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
    EXPECT_TRUE(mFarm->mNeedSellObject->IsActiveSelf());
    for (int i = 0; i < 30; ++i) mFarm->UpdateNeedBreedTipPaint(1);
    EXPECT_FALSE(mFarm->mnNeedBreedObject->IsActiveSelf());
}

}  // namespace

namespace {

// The egg marker is placed for the guide to point at: over nest 0 on the screen.
TEST_F(FarmGuideHooksTest, TheEggMarkerStandsOverTheFirstNestOnTheScreen) {
    OpenFarm(1);
    engine::Canvas::ForceUpdateCanvases();
    engine::GameObject* egg = mFarm->mGuideEggObject.Get();
    const engine::Vector3 local = egg->GetTransform().localPosition;
    const engine::Vector2 marker =
        engine::RectTransform::Of(egg->GetParent())->LocalToCanvas().Apply({local.x, local.y});
    const engine::Vector2 nest =
        engine::Camera::Main()->WorldToCanvas(mFarm->GetNest(0)->GetGameObject()->GetWorldPosition());
    EXPECT_NEAR(marker.x, nest.x, 1);
    EXPECT_NEAR(marker.y, nest.y, 1);
}

}  // namespace
