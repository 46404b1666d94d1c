/*
 * Runs the training event dialog, and the dialogs it leads to, against the model. AddEvent stores
 * a pending event, OpenEvent shows it by uid, and a tap on Agree, Disagree or Close drives it. The
 * tests then read goods, talents, points and pending events from the model and count how often the
 * exec route was sent. Agreeing costs a point, or an ad that buys one, while declining costs none.
 * A gained talent holds the route back until its result dialog closes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../collection/CollectionTest.h"
#include "framework/Utils.h"
#include "model/TrainEventType.h"
#include "screens/hud/EventDialog.h"
#include "screens/hud/EventMantis.h"
#include "screens/hud/ThrowMantisTalentDialog.h"
#include "screens/hud/UpMantisQualificationDialog.h"
#include "screens/hud/UpMantisTalentDialog.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"

namespace {

// The shipped training events: 1 talent gain, 2 talent raise, 3 forget, 4 aptitude, 5 gold (1.5 / 0.3),
// 6 diamonds (1 / 0.2), 7 experience (1.5 / 0.3), 8 gold leaves (20 / 5).
constexpr int kTalentGain = 1, kTalentRaise = 2, kForget = 3, kAptitude = 4, kGold = 5, kDiamond = 6,
              kExp = 7, kGoldLeaf = 8;

// The event dialog over the interface root on the shipped tables, ads on. The model's own event and
// point clocks stand still (their gate is moved out of reach; the dialog does not ask it). The
// chapter's hourly ad rewards are 1000 gold, 100 diamonds and 200 experience.
class EventDialogTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        StaticDataInterface::Unlock.EditRows(
            [&](auto& rows) { rows.at("TrainEventUnlock").Parameter = "100000"; });
        Model().mTrainEventPointDownTime = 754;
        Model().mTrainEventInfos.clear();
        // One point lets a test agree without an ad; the tests about ads set it to 0.
        Model().mTrainEventPointCount = 1;
        Model().mTrainEventAdsTimes = 0;
        SetHourlyRewards(1000, 100, 200);
        Listen(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT);
    }
    // Copies the current chapter's row, changes three fields and writes the copy back, so the rest
    // of the row stays as it was.
    static void SetHourlyRewards(int64_t gold, int64_t diamond, int64_t exp) {
        Static_Chapter_t row = *StaticDataInterface::Chapter.GetChapter(Model().mChapterID);
        row.ADGoldReward = gold;
        row.ADDiamondReward = diamond;
        row.ADExpReward = exp;
        StaticDataInterface::Chapter.mDatas.insert_or_assign(row.LevelId, row);
    }
    // Hands out the table row itself, so a write to it changes what later AddEvent calls copy. An
    // id the table lacks throws.
    static Static_MantisEvent_t& Row(int id) { return StaticDataInterface::MantisEvent.mDatas.at(id); }
    // Copies the reward type and both factors from the table row at this moment, so a later edit
    // of the row does not reach the event. Uids count up from mLastUid: the first event of a test
    // is 501, and no two share one.
    int64_t AddEvent(int id, int64_t mantis = 0, TalentInfo talent = {}) {
        TrainEventInfo event;
        event.eventUID = ++mLastUid;
        event.eventID = id;
        event.rewardType = Row(id).RewardType;
        event.selectRewardCount = Row(id).RewardValue1;
        event.cancleRewardCount = Row(id).RewardValue2;
        event.mantisUID = mantis;
        event.talentInfo = talent;
        Model().mTrainEventInfos.insert_or_assign(event.eventUID, event);
        return event.eventUID;
    }
    EventDialog* OpenEvent(int64_t uid) {
        return Open<EventDialog>(Constant::EventDialog, {{"eventUid", uid}});
    }
    // A prop without an entry counts as 0, so a gain can be taken as a plain difference.
    static int64_t Prop(const char* id) { return Model().mProps.contains(id) ? Model().mProps.at(id) : 0; }
    bool Pending(int64_t uid) const { return Model().mTrainEventInfos.contains(uid); }
    // Fills the mantis's talents up to its capacity.
    static void FillTalents(int64_t uid) {
        MyMantisInfo& mantis = Mantis(uid);
        // An id already held is reset to level 1 without growing the map, so the loop goes by size
        // and not by i. From {T1001} with a capacity of 3 it rewrites T1001, then adds T1002 and
        // T1003.
        for (int i = 1;
             static_cast<int>(mantis.talentInfos.size()) < GameFunction::GetMantisMaxTalentCount(mantis);
             ++i) {
            const std::string id = "T100" + std::to_string(i);
            mantis.talentInfos.insert_or_assign(id, TalentInfo{id, 1});
        }
    }

    int64_t mLastUid = 500;
};

TEST_F(EventDialogTest, GoodsEventsShowTheirPictureAndBothOptionAmounts) {
    // Amounts are factor times hourly reward: gold 1000 × 1.5 = 1500 and 1000 × 0.3 = 300,
    // experience 200 × 1.5 = 300 and 200 × 0.3 = 60. Gold leaves are plain amounts, 20 and 5.
    const std::vector<std::tuple<int, std::string, std::string, std::string, std::string>> cases{
        {kGold, "img_qiandao_1", "icon_gold", "1500", "300"},
        {kDiamond, "img_qiandao_2", "icon_diamond", "100", "20"},
        {kExp, "img_qiandao_jingyan", "icon_exp", "300", "60"},
        {kGoldLeaf, "img_qiandao_jinshi", "img_tongyong_jinshuye", "20", "5"}};
    for (const auto& [id, picture, icon, first, second] : cases) {
        SCOPED_TRACE(id);
        EventDialog* dialog = OpenEvent(AddEvent(id));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(TextOf(dialog->mDescribe), Row(id).Describe);
        EXPECT_EQ(TextOf(dialog->mRewardDes), Row(id).RewardDes);
        EXPECT_EQ(TextOf(dialog->mOptionDescribe1), Row(id).OptionDescribe1);
        EXPECT_EQ(TextOf(dialog->mOptionDescribe2), Row(id).OptionDescribe2);
        EXPECT_TRUE(Shown(dialog->mGoldOrDiamond.Get()));
        EXPECT_FALSE(ShownOf(dialog->mEventMantis));
        EXPECT_EQ(SpriteName(dialog->mGoldOrDiamondImage), picture);
        EXPECT_EQ(SpriteName(dialog->mGoldOrDiamondImage1), icon);
        EXPECT_EQ(SpriteName(dialog->mGoldOrDiamondImage2), icon);
        EXPECT_EQ(TextOf(dialog->mGoldOrDiamondNum1), first);
        EXPECT_EQ(TextOf(dialog->mGoldOrDiamondNum2), second);
        for (const auto* group : {&dialog->mGetTalent, &dialog->mTalentUp, &dialog->mQualificationUp})
            EXPECT_FALSE(Shown(group->Get()));
        EXPECT_TRUE(Tap(dialog, "Panel/Close"));
        EXPECT_FALSE(IsOpen(Constant::EventDialog));
    }
    EXPECT_EQ(Model().mTrainEventInfos.size(), 4u) << "closing leaves the events pending";
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 0);
}

TEST_F(EventDialogTest, OptionAmountsHideWhenTheyCanGiveNothing) {
    struct Case {
        int id;
        int64_t hourlyGold;
        float secondFactor;
        bool first, second;
    };
    // The first amount goes by the hourly reward and the second by its own factor: 0 gold an hour
    // hides just the first, a factor of 0 just the second. The gold leaf case sets both to 0 and
    // still shows both.
    for (const Case& c : {Case{kGold, 1000, 0.3f, true, true}, Case{kGold, 0, 0.3f, false, true},
                          Case{kGold, 1000, 0, true, false}, Case{kGoldLeaf, 0, 0, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.hourlyGold << " " << c.secondFactor);
        SetHourlyRewards(c.hourlyGold, 100, 200);
        // Has to come before AddEvent, which copies the factor into the event.
        Row(c.id).RewardValue2 = c.secondFactor;
        EventDialog* dialog = OpenEvent(AddEvent(c.id));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Shown(dialog->mButtonGoldOrDiamond1.Get()), c.first);
        EXPECT_EQ(Shown(dialog->mButtonGoldOrDiamond2.Get()), c.second);
        ASSERT_TRUE(Tap(dialog, "Panel/Close"));
    }
}

TEST_F(EventDialogTest, EachOptionGrantsItsFactorOfTheHourAndClosesTheEvent) {
    // The last two numbers are the gain and the points left out of 1. Agree pays the first factor
    // and spends the point; Disagree pays the second and keeps it, so declining gold gives 300 and
    // leaves 1.
    const std::vector<std::tuple<int, const char*, const char*, int64_t, int64_t>> cases{
        {kGold, "Panel/Agree", Constant::Gold_ID, 1500, 0},
        {kGold, "Panel/Disagree", Constant::Gold_ID, 300, 1},
        {kExp, "Panel/Agree", Constant::Exp_ID, 300, 0},
        {kDiamond, "Panel/Disagree", Constant::Diamond_ID, 20, 1},
        {kGoldLeaf, "Panel/Agree", Constant::Diamond_God, 20, 0},
        {kGoldLeaf, "Panel/Disagree", Constant::Diamond_God, 5, 1}};
    for (const auto& [id, option, prop, gain, pointsLeft] : cases) {
        SCOPED_TRACE(testing::Message() << id << " " << option);
        // The cases share one model, and an earlier one may have spent the point and sent the
        // route.
        Model().mTrainEventPointCount = 1;
        mRoutes.clear();
        const int64_t before = Prop(prop);
        const int64_t uid = AddEvent(id);
        ASSERT_TRUE(Tap(OpenEvent(uid), option));
        EXPECT_EQ(Prop(prop) - before, gain);
        EXPECT_EQ(Model().mTrainEventPointCount, pointsLeft);
        EXPECT_FALSE(Pending(uid));
        EXPECT_FALSE(IsOpen(Constant::EventDialog));
        EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 1);
    }
    EXPECT_EQ(mAd->mShown, 0);
}

TEST_F(EventDialogTest, WithoutAPointAgreeingWatchesAnAdThatBuysThePoint) {
    Model().mTrainEventPointCount = 0;
    const int64_t gold = Prop(Constant::Gold_ID);
    const int64_t uid = AddEvent(kGold);
    EventDialog* dialog = OpenEvent(uid);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Shown(dialog->Ad.Get()));
    EXPECT_FALSE(Shown(dialog->Free.Get()));

    // An ad closed early changes nothing.
    mAd->mClose = AdCloseType::CLOSE;
    ASSERT_TRUE(Tap(dialog, "Panel/Agree"));
    EXPECT_TRUE(Pending(uid));
    EXPECT_TRUE(IsOpen(Constant::EventDialog));

    // A finished ad adds a point that the outcome spends at once, 0 + 1 - 1 = 0, and the gold is
    // still the full 1000 × 1.5.
    mAd->mClose = AdCloseType::FINISHED;
    Advance(3);  // the next ad loads
    ASSERT_TRUE(Tap(dialog, "Panel/Agree"));
    // The ad that was closed early counts as shown too.
    EXPECT_EQ(mAd->mShown, 2);
    EXPECT_FALSE(Pending(uid));
    EXPECT_EQ(Model().mTrainEventPointCount, 0) << "one point added, one spent";
    EXPECT_EQ(Model().mTrainEventAdsTimes, 1);
    EXPECT_EQ(Prop(Constant::Gold_ID) - gold, 1500);
    EXPECT_FALSE(IsOpen(Constant::EventDialog));
}

TEST_F(EventDialogTest, WithoutAPointAndWithAdsOffAgreeingOnlyAsksToWait) {
    // With ads off the missing point cannot be bought, so agreeing tips and leaves the event
    // pending.
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Close;
    Model().mTrainEventPointCount = 0;
    const int64_t uid = AddEvent(kGold);
    EventDialog* dialog = OpenEvent(uid);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Shown(dialog->Ad.Get()));
    ASSERT_TRUE(Tap(dialog, "Panel/Agree"));
    EXPECT_EQ(mTips, std::vector<std::string>{EventDialog::kWaitTip});
    EXPECT_TRUE(Pending(uid));
    EXPECT_EQ(mAd->mShown, 0);
}

TEST_F(EventDialogTest, ThePointsLineCountsDownToTheNextPoint) {
    // The fields are the points, the count line, the countdown line and whether agreeing is free.
    // At 5/5 there is no next point to wait for, so the countdown is empty. Formatting through
    // Utils::GetTimeMS keeps the test independent of how 754 seconds is written.
    const std::vector<std::tuple<int64_t, std::string, std::string, bool>> cases{
        {0, "免费次数0/5", Utils::GetTimeMS(754) + "后次数+1", false},
        {2, "免费次数2/5", Utils::GetTimeMS(754) + "后次数+1", true},
        {5, "免费次数5/5", "", true}};
    for (const auto& [points, line, time, free] : cases) {
        SCOPED_TRACE(points);
        Model().mTrainEventPointCount = points;
        EventDialog* dialog = OpenEvent(AddEvent(kGold));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(TextOf(dialog->mFreeNum), line);
        EXPECT_EQ(TextOf(dialog->mFreeTime), time);
        EXPECT_EQ(Shown(dialog->Free.Get()), free);
        EXPECT_EQ(Shown(dialog->Ad.Get()), !free);
        ASSERT_TRUE(Tap(dialog, "Panel/Close"));
    }
    Model().mTrainEventPointCount = 1;
    EventDialog* dialog = OpenEvent(AddEvent(kGold));
    // The model's clock stands still, so after a little over one second the label must read
    // exactly 10 seconds, not 9.
    Model().mTrainEventPointDownTime = 10;
    Advance(1.05f);
    EXPECT_EQ(TextOf(dialog->mFreeTime), Utils::GetTimeMS(10) + "后次数+1") << "refreshed every second";
}

TEST_F(EventDialogTest, TheMilestoneShowsTheAdsLeftAndTheGrantedGrade) {
    // Milestones at 5, 15, ... and the last at the table's end.
    const int64_t last = [] {
        // GetNextTimes gives the milestone after t and a negative value once there is none, which
        // leaves t at the last one.
        int64_t t = 0;
        for (int64_t next; (next = StaticDataInterface::AdsCountReward.GetNextTimes(t)) >= 0;) t = next;
        return t;
    }();
    // The fields are ads watched, unlocked grade, label number, badge shown, ads left and whether
    // that line shows. With 0 ads the next milestone is 5, so 5 are left; with 7 it is 15, so 15 -
    // 7 = 8. At the last milestone the line hides. Grade 97 is drawn as label 100 with a 3 in the
    // badge, grade 103 as label 103 without a badge.
    const std::vector<std::tuple<int, std::string, int, bool, std::string, bool>> cases{
        {0, "97", 100, true, "5", true},
        {7, "103", 103, false, "8", true},
        {static_cast<int>(last), "103", 103, false, "", false}};
    // The loop writes the grade into row 1, so the model has to be in that chapter.
    Model().mChapterID = 1;
    for (const auto& [ads, unlocked, label, badge, left, line] : cases) {
        SCOPED_TRACE(ads);
        Model().mTrainEventAdsTimes = ads;
        StaticDataInterface::Chapter.mDatas.at(1).UnlockQuality = unlocked;
        EventDialog* dialog = OpenEvent(AddEvent(kGold));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(SpriteName(dialog->QualityTextImage), "txt_tongyong_pinzhi" + std::to_string(label));
        EXPECT_EQ(ShownOf(dialog->mStarQuality), badge);
        if (badge) {
            EXPECT_EQ(TextOf(dialog->mStarQuality), "3");
        }
        EXPECT_EQ(ShownOf(dialog->AdNum), line);
        if (line) {
            EXPECT_EQ(TextOf(dialog->AdNum), left);
        }
        ASSERT_TRUE(Tap(dialog, "Panel/Close"));
    }
}

TEST_F(EventDialogTest, MantisEventsShowTheCardAndTheirOutcomeGroup) {
    const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 100, {{"T1001", 2}});
    // Groups are given as pointers to members because the dialog is opened anew in every pass.
    // Forget has no group of its own: nullptr equals none of the members compared below, so all
    // five must be hidden.
    const std::vector<std::tuple<int, const engine::Handle<engine::GameObject> EventDialog::*>> cases{
        {kTalentGain, &EventDialog::mGetTalent},
        {kTalentRaise, &EventDialog::mTalentUp},
        {kForget, nullptr},
        {kAptitude, &EventDialog::mQualificationUp}};
    for (const auto& [id, group] : cases) {
        SCOPED_TRACE(id);
        EventDialog* dialog = OpenEvent(AddEvent(id, mantis, {"T1004", 1}));
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(Shown(dialog->mGoldOrDiamond.Get()));
        ASSERT_TRUE(ShownOf(dialog->mEventMantis));
        EXPECT_EQ(TextOf(dialog->mEventMantis->mNameTxt), Mantis(mantis).GetRealData().name);
        using Group = const engine::Handle<engine::GameObject> EventDialog::*;
        // The goods buttons are in this list too, so one pass proves both that the right group
        // shows and that the others do not.
        for (const Group g :
             {&EventDialog::mButtonGoldOrDiamond1, &EventDialog::mButtonGoldOrDiamond2,
              &EventDialog::mGetTalent, &EventDialog::mTalentUp, &EventDialog::mQualificationUp})
            EXPECT_EQ(Shown((dialog->*g).Get()), g == group);
        // The preview is the talent the event offers, not the T1001 the mantis already has.
        if (id == kTalentGain) {
            EXPECT_EQ(dialog->TalentItemUI->CurSkillID(), "T1004");
        }
        ASSERT_TRUE(Tap(dialog, "Panel/Close"));
    }
    // The card opens the mantis's info panel.
    EventDialog* dialog = OpenEvent(AddEvent(kAptitude, mantis));
    ASSERT_TRUE(Tap(dialog, "Panel/Card"));
    EXPECT_TRUE(IsOpen(Constant::MantisMsgDialog));
}

TEST_F(EventDialogTest, TalentAndAptitudeOutcomesOpenTheirResultAndTellWhenItCloses) {
    const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 100, {{"T1001", 2}});

    // Three outcomes run on one mantis in one model, so the route count climbs to 1, 2 and 3. The
    // point is put back to 1 before the second and third, which keeps ads out.
    ASSERT_TRUE(Tap(OpenEvent(AddEvent(kTalentGain, mantis, {"T1004", 1})), "Panel/Agree"));
    auto* gained = dynamic_cast<UpMantisTalentDialog*>(
        DialogManager::Instance()->GetDialog(Constant::UpMantisTalentDialog));
    ASSERT_TRUE(gained);
    EXPECT_TRUE(Mantis(mantis).talentInfos.contains("T1004"));
    EXPECT_TRUE(Shown(gained->mSingleTalentObj.Get()));
    EXPECT_FALSE(Shown(gained->mMultTalentObj.Get()));
    EXPECT_EQ(gained->mGetSkillItemUi->CurSkillID(), "T1004");
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 0) << "told when the result closes";
    ASSERT_TRUE(Tap(gained, "Panel/Ok"));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 1);

    Model().mTrainEventPointCount = 1;
    ASSERT_TRUE(Tap(OpenEvent(AddEvent(kTalentRaise, mantis, {"T1001", 2})), "Panel/Agree"));
    auto* raised = dynamic_cast<UpMantisTalentDialog*>(
        DialogManager::Instance()->GetDialog(Constant::UpMantisTalentDialog));
    ASSERT_TRUE(raised);
    EXPECT_EQ(Mantis(mantis).talentInfos.at("T1001").level, 3);
    // A raise has an old and a new level to show and uses this layout; a gain uses the single one.
    // T1001 goes from 2 to 3.
    EXPECT_TRUE(Shown(raised->mMultTalentObj.Get()));
    EXPECT_EQ(raised->mOldSkillItemUi->CurLevel(), 2);
    EXPECT_EQ(raised->mNewSkillItemUi->CurLevel(), 3);
    ASSERT_TRUE(Tap(raised, "Panel/Ok"));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 2);

    Model().mTrainEventPointCount = 1;
    const float aptitude = Mantis(mantis).extraZiZhi;
    ASSERT_TRUE(Tap(OpenEvent(AddEvent(kAptitude, mantis)), "Panel/Agree"));
    auto* raise = dynamic_cast<UpMantisQualificationDialog*>(
        DialogManager::Instance()->GetDialog(Constant::UpMantisQualificationDialog));
    ASSERT_TRUE(raise);
    // Measured from the model instead of set to a number, so the test holds for any raise above 0.
    const float gain = Mantis(mantis).extraZiZhi - aptitude;
    EXPECT_GT(gain, 0);
    // The label drops the fraction: a gain of 2.7 would read 2.
    EXPECT_EQ(TextOf(raise->mZhiZhiAddTxt), std::to_string(static_cast<int>(std::floor(gain))));
    EXPECT_EQ(TextOf(raise->mZhiZhiTxt), ScreenLook::Whole(Mantis(mantis).GetRealData().finialZiZhi));
    ASSERT_TRUE(Tap(raise, "Panel/Ok"));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 3);
    EXPECT_EQ(mAd->mShown, 0);
}

TEST_F(EventDialogTest, DecliningAMantisEventGivesNothingAndSpendsNoPoint) {
    const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 100, {{"T1001", 2}});
    const int64_t uid = AddEvent(kTalentGain, mantis, {"T1004", 1});
    // Unlike a goods event, a mantis event has no smaller prize for declining. No result dialog
    // follows, so the route has been sent by the time the tap is done.
    ASSERT_TRUE(Tap(OpenEvent(uid), "Panel/Disagree"));
    EXPECT_FALSE(Pending(uid));
    EXPECT_FALSE(Mantis(mantis).talentInfos.contains("T1004"));
    EXPECT_EQ(Model().mTrainEventPointCount, 1);
    EXPECT_FALSE(IsOpen(Constant::UpMantisTalentDialog));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 1);
}

TEST_F(EventDialogTest, AForgetEventStartsWithTheFirstTalentAndForgetsTheChosenOne) {
    const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 100, {{"T1001", 2}, {"T1004", 1}});
    ASSERT_TRUE(Tap(OpenEvent(AddEvent(kForget, mantis)), "Panel/Agree"));
    auto* forget = dynamic_cast<ThrowMantisTalentDialog*>(
        DialogManager::Instance()->GetDialog(Constant::ThrowMantisTalentDialog));
    ASSERT_TRUE(forget);
    ASSERT_EQ(forget->mSkillItemUis.size(), 6u);
    // Two talents fill slots 0 and 1; slots 2 to 5 stay hidden.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ShownOf(forget->mSkillItemUis[i]), i < 2) << i;
    EXPECT_EQ(forget->mCurChoosetTalentID, "T1001");
    EXPECT_TRUE(Shown(forget->mSkillItemUis[0]->mLightObj.Get()));

    // Slot names count from 0, so Slot1 is the second slot, which holds T1004.
    ASSERT_TRUE(ui.Press(forget->GetGameObject(), "Panel/Slots/Slot1"));
    Step(30);
    EXPECT_EQ(forget->mCurChoosetTalentID, "T1004");
    EXPECT_FALSE(Shown(forget->mSkillItemUis[0]->mLightObj.Get()));
    EXPECT_TRUE(Shown(forget->mSkillItemUis[1]->mLightObj.Get()));

    ASSERT_TRUE(Tap(forget, "Panel/ThrowTalent"));
    EXPECT_TRUE(Mantis(mantis).talentInfos.contains("T1004")) << "asked first";
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_FALSE(Mantis(mantis).talentInfos.contains("T1004"));
    // The talent picked at the start has to survive, as the choice was moved away from it.
    EXPECT_TRUE(Mantis(mantis).talentInfos.contains("T1001"));
    EXPECT_TRUE(Tipped("遗弃天赋成功"));
    EXPECT_FALSE(IsOpen(Constant::ThrowMantisTalentDialog));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 1);
}

TEST_F(EventDialogTest, ClosingTheForgetDialogSpendsTheEventWithoutForgetting) {
    const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 100, {{"T1001", 2}});
    const int64_t uid = AddEvent(kForget, mantis);
    ASSERT_TRUE(Tap(OpenEvent(uid), "Panel/Agree"));
    // Leaving without a choice refunds nothing: the point went from 1 to 0 and the event is gone.
    // The route is still sent, so a listener hears of the end whichever way the dialog is left.
    ASSERT_TRUE(Press(Constant::ThrowMantisTalentDialog, "Panel/Close"));
    EXPECT_FALSE(IsOpen(Constant::ThrowMantisTalentDialog));
    EXPECT_FALSE(Pending(uid));
    EXPECT_EQ(Model().mTrainEventPointCount, 0);
    EXPECT_EQ(Mantis(mantis).talentInfos.size(), 1u);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 1);
}

TEST_F(EventDialogTest, AForgetDialogForAMantisWithoutTalentsShowsNoSlotAndForgetsNothing) {
    const int64_t mantis = Own("Mantis8");
    // Opened by its own path, because a forget event for a mantis without talents is refused at
    // Agree and would not get here.
    auto* forget = Open<ThrowMantisTalentDialog>(Constant::ThrowMantisTalentDialog, {{"mantisUid", mantis}});
    ASSERT_TRUE(forget);
    for (const auto& slot : forget->mSkillItemUis) EXPECT_FALSE(ShownOf(slot));
    ASSERT_TRUE(Tap(forget, "Panel/ThrowTalent"));
    EXPECT_FALSE(ConfirmPopUp()) << "no question asked";
    EXPECT_TRUE(IsOpen(Constant::ThrowMantisTalentDialog));
}

// An outcome the mantis can no longer take is refused with the operation's reason before any point
// or ad is spent; the stale event is dropped and the next one may open.
TEST_F(EventDialogTest, AnOutcomeTheMantisCannotTakeIsRefusedBeforeAnythingIsSpent) {
    // make spoils the mantis once the dialog is open, talent goes into the event, and reason is
    // the one tip expected.
    struct Case {
        const char* name;
        int id;
        std::function<void(int64_t)> make;
        TalentInfo talent;
        const char* reason;
    };
    const int maxLevel = StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
    const std::vector<Case> cases{
        {"talents full", kTalentGain, FillTalents, {"T1009", 1}, "螳螂天赋已满"},
        {"talent at max level",
         kTalentRaise,
         [maxLevel](int64_t uid) { Mantis(uid).talentInfos.at("T1001").level = maxLevel; },
         {"T1001", 2},
         "天赋已满级"},
        {"talent gone",
         kTalentRaise,
         [](int64_t uid) { Mantis(uid).talentInfos.erase("T1001"); },
         {"T1001", 2},
         "不存在的天赋"},
        {"no talent to forget",
         kForget,
         [](int64_t uid) { Mantis(uid).talentInfos.clear(); },
         {},
         "不存在的天赋"},
        {"aptitude at max",
         kAptitude,
         [](int64_t uid) { Mantis(uid).extraZiZhi = *GameFunction::GetMantisExtraZiZhiMax(Mantis(uid)); },
         {},
         "螳螂资质已达最大"},
        {"mantis gone",
         kAptitude,
         [](int64_t uid) { Model().mMyMantisInfos.erase(uid); },
         {},
         "不存在的螳螂"}};
    // Covers both ways of paying. With 1 point the count must still be 1 afterwards; with 0 points
    // Agree would lead to an ad, and none may be shown.
    for (const int64_t points : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " points " << points);
            mTips.clear();
            mRoutes.clear();
            Model().mTrainEventPointCount = points;
            // Every case gets a new mantis, as make leaves the previous one full, maxed, stripped
            // or erased.
            const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 100, {{"T1001", 2}});
            const int64_t uid = AddEvent(c.id, mantis, c.talent);
            const int64_t other = AddEvent(kGold);
            EventDialog* dialog = OpenEvent(uid);
            ASSERT_TRUE(dialog);
            // The dialog must open on an event that is still valid and have the mantis change
            // behind it, so that the refusal comes from the tap.
            c.make(mantis);
            ASSERT_TRUE(Tap(dialog, "Panel/Agree"));
            EXPECT_EQ(mTips, std::vector<std::string>{c.reason});
            EXPECT_FALSE(Pending(uid));
            EXPECT_TRUE(Pending(other)) << "only the stale event goes";
            EXPECT_EQ(Model().mTrainEventPointCount, points);
            EXPECT_EQ(mAd->mShown, 0);
            // A refusal ends the event as well, so the dialog closes and the route is sent once,
            // as after a granted outcome.
            EXPECT_FALSE(IsOpen(Constant::EventDialog));
            EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT), 1);
            // Removes the gold event left in other, so the next case starts with nothing pending.
            Model().mTrainEventInfos.clear();
        }
    }
}

TEST_F(EventDialogTest, TheRefusalTestAgreesWithTheModelsOwnDrops) {
    const int64_t mantis = Own("Mantis8", MantisPlace::Breed, 100, {{"T1001", 2}});
    for (const int id : {kTalentGain, kTalentRaise, kForget, kAptitude, kGold, kGoldLeaf}) {
        SCOPED_TRACE(id);
        // Taken by copy: the talent set below for the gain case is seen by RefusalOf, while the
        // stored event stays as added.
        TrainEventInfo event = Model().mTrainEventInfos.at(AddEvent(id, mantis, {"T1001", 2}));
        if (id == kTalentGain) event.talentInfo = {"T1004", 1};
        // An empty reason means the outcome can be carried out.
        EXPECT_EQ(EventDialog::RefusalOf(event), "");
    }
    // Six events went in and six must be left. If the model dropped one that RefusalOf accepts,
    // the two sets of rules would have drifted apart.
    Model().CheckTrainEvent();
    EXPECT_EQ(Model().mTrainEventInfos.size(), 6u) << "the model keeps every event the dialog accepts";
}

}  // namespace
