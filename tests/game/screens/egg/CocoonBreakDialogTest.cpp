/*
 * Follows an egg through the cocoon dialog, from countdown, price and parents' cards to the skip,
 * the break and the reward. The dialog is opened with a source, nest or store, and a slot index,
 * and these decide which model entry its buttons act on. On a break the model changes at once,
 * while the screens follow in timed steps: first the animation, then the first-sight dialog or the
 * reward, then a possible bonus offer. Many checks therefore depend on how much simulated time has
 * passed, and cases in a loop clear the dialogs and nests before the next one starts.
 */
#include "EggScreenTest.h"
#include "engine/ui/RectTransform.h"
#include "screens/egg/OpenEggSkeleGCtr.h"

namespace {

void SetCocoonConfig(const std::string& key, const std::string& value) {
    StaticDataInterface::Configs.EditRows([&](auto& rows) {
        // Replaces the row or adds it when the key is absent. The edit is made in the shared
        // static table, so code that reads this key afterwards gets the new value.
        rows.insert_or_assign(key, Static_Config_t{key, value, ""});
    });
}

// A missing text gives a default colour, so the comparison is made without touching a null handle.
engine::Color CocoonColor(const engine::Handle<engine::Text>& text) {
    return text ? text->color : engine::Color{};
}

class CocoonBreakDialogTest : public EggScreenTest {
  protected:
    void SetUp() override {
        EggScreenTest::SetUp();
        Listen(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE);
    }
    // The break result of a hatch of the child of the egg in slot 0, with a bonus of the kind.
    BreedEggResultInfo ScriptedResult(AdTipType kind) {
        BreedEggResultInfo result;
        GoodsInfo child;
        child.type = GoodsType::Mantis;
        child.ID = "Mantis1";
        child.count = 1;
        child.mantisInfo = Mantis(Own("Mantis1"));
        result.rewards.push_back(child);
        result.adType = kind;
        MantisBaseInfo twin;
        twin.ID = "Mantis2";
        // The second mantis is filled in for each kind, so the ad type alone decides whether a
        // bonus is offered.
        result.doubleEggMantisInfo = twin;
        return result;
    }
};

// The label reads held/needed. The cases fit one prop for each started minute beyond the 30 free
// seconds: 125 s leaves 95 s and costs 2, 150 s leaves exactly 120 s and still costs 2, 155 s
// costs 3 and 20 s is free.
TEST_F(CocoonBreakDialogTest, TheSkipCostFollowsTheFreeSecondsAndTheHeldProps) {
    SetCocoonConfig("FreeSkipTime", "30");
    struct Case {
        int32_t downTime;
        int64_t held;
        const char* count;
        bool free;
        bool enough;
    };
    const Case cases[] = {
        {125, 2, "2/2", false, true},
        {150, 1, "1/2", false, false},
        {155, 5, "5/3", false, true},
        {20, 0, "0/0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downTime);
        Model().mProps.insert_or_assign(Constant::SkipEggDownTime_ID, c.held);
        LayEgg(0, c.downTime);
        CocoonBreakDialog* dialog = OpenNest(0);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(TextOf(dialog->mPropSkipCountTxt), c.count);
        EXPECT_EQ(Shown(dialog->mFreeSkipObj.Get()), c.free);
        EXPECT_EQ(ShownOf(dialog->mPropSkipCountTxt), !c.free);
        const engine::Color colour = CocoonColor(dialog->mPropSkipCountTxt);
        EXPECT_EQ(colour.r, (c.enough ? ScreenLook::kEnoughColor : ScreenLook::kShortColor).r);
        DialogManager::Instance()->DestroyAllDialog();
        // Slot 0 is emptied so the next case can lay its own egg there.
        Model().mMantisEggInfos.clear();
        Step(30);
    }
}

TEST_F(CocoonBreakDialogTest, TheFillShowsParentsRangePriceAndACountdownOfMinutesAndSeconds) {
    Model().mProps.insert_or_assign(Constant::Gold_ID, 0);
    MantisEggInfo& egg = LayEgg(0, 3725);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    // 3725 s is one hour, two minutes and five seconds. The label leaves the hour out and shows
    // the remaining 125 s as 02:05.
    EXPECT_EQ(TextOf(dialog->mDownTimeTxt), "02:05");
    EXPECT_TRUE(Shown(dialog->mWaitTimeAllObj.Get()));
    EXPECT_FALSE(Shown(dialog->mBroodingObj.Get()));
    const float base = GameFunction::GetMantisAllZiZhi(egg.childMantisInfo);
    // The range holds two offsets, not totals, so both are added to the child's own sum before
    // they are printed.
    const std::vector<float> range = GameFunction::GetBreedZiZhiRange(egg.childMantisInfo);
    EXPECT_EQ(TextOf(dialog->mYuJiZhizi),
              ScreenLook::Whole(base + range[0]) + "-" + ScreenLook::Whole(base + range[1]));
    EXPECT_EQ(TextOf(dialog->mGoldTxt), GameFunction::GetScienceNumber(egg.openPrice));
    EXPECT_EQ(CocoonColor(dialog->mGoldTxt).g, ScreenLook::kShortColor.g);
    EXPECT_EQ(SpriteName(dialog->mBreedLabelBgImg), "btn_tongyong_anniu5");
    EXPECT_EQ(SpriteName(dialog->mEggIconImg), "img_fanyu_chongjian" + std::to_string(egg.quality));
    const auto* row = StaticDataInterface::ManTisEgg.GetMantisEgg(egg.quality);
    ASSERT_TRUE(row);
    const float width = engine::RectTransform::Of(dialog->mDownTimeFillRect.Get())->sizeDelta.x;
    // The bar is 506 wide at most and shows the time left as a share of the egg's full time, so it
    // shrinks as the countdown runs.
    EXPECT_FLOAT_EQ(width, std::min(506.0f, 506.0f * 3725 / static_cast<float>(row->EggTime)));
    // Cards: the father on the left, mirrored once, both as skeletal mantises.
    BreedItemUI* father = dialog->mFatherMantis.Get();
    BreedItemUI* mother = dialog->mMotherMantis.Get();
    ASSERT_TRUE(father && mother);
    EXPECT_TRUE(ShownOf(father->mMantisSpine));
    EXPECT_FALSE(Shown(father->mHideMantisObj.Get()));
    EXPECT_EQ(engine::RectTransform::Of(father->mQualityIcon->GetGameObject())->GetAnchoredPosition().x, -97);
    EXPECT_EQ(engine::RectTransform::Of(mother->mQualityIcon->GetGameObject())->GetAnchoredPosition().x, 97);
    EXPECT_TRUE(ShownOf(father->mSkillItems[0]));
    EXPECT_FALSE(Shown(father->mNoSkillObj.Get()));
    EXPECT_TRUE(Shown(mother->mNoSkillObj.Get()));
    EXPECT_FALSE(dialog->mIsWenDingBreed);
    EXPECT_FLOAT_EQ(dialog->mAverageZhizhi, 200);
    // Gold arrives: the price message recolours.
    Model().mProps.insert_or_assign(Constant::Gold_ID, egg.openPrice);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BREEDGOLD);
    Step(2);
    EXPECT_EQ(SpriteName(dialog->mBreedLabelBgImg), "btn_tongyong_anniu");
}

// Two parents of the same species set the stable-breed flag. The second half opens the dialog
// without an egg, which must leave both cards empty and the price at 0.
TEST_F(CocoonBreakDialogTest, ACardTapOpensTheParentsDetailAndAnEmptyScreenShowsBothSlotsEmpty) {
    LayEgg(0, 60, "Mantis3", "Mantis3");
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->mIsWenDingBreed);
    ASSERT_TRUE(Tap(dialog, "Panel/Father"));
    EXPECT_TRUE(IsOpen(Constant::MantisMsgDialog));
    DialogManager::Instance()->DestroyAllDialog();
    Step(30);
    CocoonBreakDialog* empty =
        Open<CocoonBreakDialog>(Constant::CocoonBreakDialog, {{"eggSourceType", EggSourceType::Scene}});
    ASSERT_TRUE(empty);
    EXPECT_FALSE(Shown(empty->mWaitTimeAllObj.Get()));
    EXPECT_FALSE(Shown(empty->mBroodingObj.Get()));
    EXPECT_TRUE(Shown(empty->mFatherMantis->mHideMantisObj.Get()));
    EXPECT_FALSE(ShownOf(empty->mMotherMantis->mMantisSpine));
    EXPECT_EQ(TextOf(empty->mGoldTxt), "0");
}

TEST_F(CocoonBreakDialogTest, ANestSkipSpendsPropsAndAStoreSkipNeedsAWatchedAd) {
    Model().mProps.insert_or_assign(Constant::SkipEggDownTime_ID, 10);
    LayEgg(0, 200);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(Tap(dialog, "Skip"));
    EXPECT_TRUE(Tipped("成功跳过时间"));
    EXPECT_EQ(Model().mMantisEggInfos.at(0).downTime, 0);
    EXPECT_TRUE(Shown(dialog->mBroodingObj.Get()));
    EXPECT_FALSE(Shown(dialog->mWaitTimeAllObj.Get()));
    DialogManager::Instance()->DestroyAllDialog();
    Step(30);
    // The store receives a copy of the egg, and the dialog below is pointed at that copy by its
    // source and index.
    Model().mWareHouseEggInfos.push_back(LayEgg(1, 300));
    // The unwatched ad must come first: once a watched one has set the time to 0, the refusal
    // could no longer be seen.
    for (AdCloseType close : {AdCloseType::CLOSE, AdCloseType::FINISHED}) {
        mAd->mClose = close;
        CocoonBreakDialog* stored =
            Open<CocoonBreakDialog>(Constant::CocoonBreakDialog, {{"eggSourceType", EggSourceType::Warehouse},
                                                                  {"eggInfo", Model().mWareHouseEggInfos[0]},
                                                                  {"slotIndex", 0}});
        ASSERT_TRUE(Tap(stored, "Skip"));
        EXPECT_EQ(Model().mWareHouseEggInfos[0].downTime == 0, close == AdCloseType::FINISHED);
        DialogManager::Instance()->DestroyAllDialog();
        Advance(3.0f);  // the next ad loads
    }
    // Both ads were shown, so the difference lies in how they were closed and not in whether they
    // ran.
    EXPECT_EQ(mAd->mShown, 2);
}

TEST_F(CocoonBreakDialogTest, EveryButtonIsRefusedDuringTheBreakAndTheRevealChoosesFirstSightOrReward) {
    LayEgg(0, 0);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    const size_t owned = Model().mMyMantisInfos.size();
    ASSERT_TRUE(PressNow(dialog, "Brood"));
    // The child is owned and the nest is empty right after the press, before any of the animation
    // has played. What follows is display.
    EXPECT_EQ(Model().mMyMantisInfos.size(), owned + 1);
    EXPECT_FALSE(Model().mMantisEggInfos.contains(0));
    EXPECT_FALSE(dialog->mIsCanClose);
    EXPECT_FALSE(ShownOf(dialog->mEggIconImg));
    for (const char* button : {"Brood", "CloseBtn", "ThrowBtn", "StableBtn", "Skip"}) {
        SCOPED_TRACE(button);
        const int before = TipCount("虫茧孵化中");
        // A hidden button cannot be pressed, so its handler is called by name instead. For Skip
        // that name is AdSkipClick, while the others use the button's own name.
        if (ui.Find(dialog->GetGameObject(), button)->IsActiveInHierarchy())
            ASSERT_TRUE(PressNow(dialog, button));
        else
            dialog->ButtonClick(button == std::string("Skip") ? "AdSkipClick" : button);
        // The tip must rise by exactly one for each button, which shows that the refusal came from
        // this press and not from an earlier one.
        EXPECT_EQ(TipCount("虫茧孵化中"), before + 1);
    }
    EXPECT_FALSE(IsOpen(Constant::StableBreedMsgDialog));
    EXPECT_FALSE(dialog->IsSlidingOut());
    EXPECT_FALSE(IsOpen(Constant::NewGetMantisDialog));
    Advance(1.8f);
    // A species never shown: the first-sight dialog, whose close leads to the reward.
    EXPECT_TRUE(dialog->mIsCanClose);
    EXPECT_FALSE(Shown(dialog->mBGObj.Get()));
    EXPECT_TRUE(IsOpen(Constant::NewGetMantisDialog));
    EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
    Step(30);
    EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));
    // The reward is held back until the first-sight dialog is closed, and this press is what opens
    // it.
    ASSERT_TRUE(Press(Constant::NewGetMantisDialog, "Ok"));
    EXPECT_TRUE(IsOpen(Constant::ShowRewardMantisDialog));
    EXPECT_EQ(Sounds(CocoonBreakDialog::kCatchSound), 1);
}

TEST_F(CocoonBreakDialogTest, ASpeciesSeenBeforeGoesStraightToTheRewardWithTheEggsValues) {
    LayEgg(0, 0, "Mantis4", "Mantis4");
    const std::string child = Model().mMantisEggInfos.at(0).childMantisInfo.ID;
    // Marking the child's species as shown beforehand makes the dialog skip the first-sight step.
    ApiHelper::AddSampleMantisShow(child);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(PressNow(dialog, "Brood"));
    Advance(1.9f);
    EXPECT_FALSE(IsOpen(Constant::NewGetMantisDialog));
    BaseDialog* reward = DialogManager::Instance()->GetDialog(Constant::ShowRewardMantisDialog);
    ASSERT_TRUE(reward);
    // The cocoon dialog hands its own values on as parameters: a stable breed from two Mantis4
    // parents and their average of 200.
    EXPECT_EQ(reward->GetParameter<bool>("isWenDingBreed"), true);
    EXPECT_EQ(reward->GetParameter<float>("aveagerZhizi"), 200.0f);
    EXPECT_EQ(reward->GetParameter<bool>("isBreed"), true);
    Step(30);
    EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));
}

// The break still has a timed step pending when the player closes the dialog by hand, and the two
// must not both slide it out.
TEST_F(CocoonBreakDialogTest, ClosingDuringTheBreakDestroysTheDialogOnce) {
    LayEgg(0, 0);
    ApiHelper::AddSampleMantisShow(Model().mMantisEggInfos.at(0).childMantisInfo.ID);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(PressNow(dialog, "Brood"));
    Advance(2.0f);
    ASSERT_TRUE(IsOpen(Constant::CocoonBreakDialog));
    ASSERT_TRUE(dialog->mIsCanClose);
    dialog->ButtonClick("CloseClick");
    ASSERT_TRUE(dialog->IsSlidingOut());
    // Keeping the running slide lets the later check tell whether it was replaced, since a second
    // slide would be a different object.
    const engine::SequencePtr slide = dialog->mSequeue;
    // The clock goes from 2.0 s to 2.16 s, just beyond the pending step and still within the
    // slide.
    Advance(0.16f);  // the 2.14 s step has passed and started no second slide
    ASSERT_TRUE(IsOpen(Constant::CocoonBreakDialog));
    EXPECT_EQ(dialog->mSequeue, slide);
    Advance(0.5f);
    EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));
    // The reward, opened from the egg's own copy, still closes into the bonus step.
    ASSERT_TRUE(Press(Constant::ShowRewardMantisDialog, "Ok"));
    EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
}

TEST_F(CocoonBreakDialogTest, TwinVariationAndFormulaOfferTheBonusAndSurelyAndNoneDoNot) {
    const AdTipType kinds[] = {AdTipType::Twin, AdTipType::Variation, AdTipType::Formula, AdTipType::Surely,
                               AdTipType::None};
    for (AdTipType kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        LayEgg(0, 0);
        CocoonBreakDialog* dialog = OpenNest(0);
        ASSERT_TRUE(dialog);
        const BreedEggResultInfo result = ScriptedResult(kind);
        ApiHelper::AddSampleMantisShow(result.rewards[0].ID);
        // The result is handed over directly, so each kind can be tried without depending on what
        // a real hatch would give. Marking the species as shown takes the path straight to the
        // reward.
        dialog->ShowEggResult(result);
        Advance(2.5f);
        ASSERT_TRUE(Press(Constant::ShowRewardMantisDialog, "Ok"));
        const bool offered =
            kind == AdTipType::Twin || kind == AdTipType::Variation || kind == AdTipType::Formula;
        ASSERT_EQ(IsOpen(Constant::AdTipOpenDialog), offered);
        if (offered) {
            // Counted just before the ad, so the one mantis gained is the bonus and not the
            // hatched child.
            const size_t owned = Model().mMyMantisInfos.size();
            ASSERT_TRUE(Press(Constant::AdTipOpenDialog, "AdBtn"));
            EXPECT_EQ(Model().mMyMantisInfos.size(), owned + 1);
            EXPECT_TRUE(IsOpen(Constant::ShowRewardMantisDialog));
        }
        DialogManager::Instance()->DestroyAllDialog();
        Model().mMantisEggInfos.clear();
        Step(30);
    }
}

// The egg stays in the model until the question is confirmed. The callback then receives the slot
// index, here 2, so a mistaken 0 would be noticed.
TEST_F(CocoonBreakDialogTest, ThrowingAwayAsksFirstThenCallsBackAndSlidesOut) {
    LayEgg(2, 100);
    std::vector<int> calls;
    CocoonBreakDialog* dialog =
        Open<CocoonBreakDialog>(Constant::CocoonBreakDialog,
                                {{"eggSourceType", EggSourceType::Scene},
                                 {"eggInfo", Model().mMantisEggInfos.at(2)},
                                 {"slotIndex", 2},
                                 {"callBack", std::function<void(int)>([&](int i) { calls.push_back(i); })}});
    ASSERT_TRUE(Tap(dialog, "ThrowBtn"));
    EXPECT_TRUE(Model().mMantisEggInfos.contains(2));
    ASSERT_TRUE(ConfirmPopUp());
    EXPECT_TRUE(Tipped("成功丢弃虫卵"));
    EXPECT_FALSE(Model().mMantisEggInfos.contains(2));
    EXPECT_EQ(calls, std::vector<int>{2});
    EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));
}

// The message about an egg entering the store reaches the dialog for any nest, so it must compare
// the egg with its own before it changes its source and index.
TEST_F(CocoonBreakDialogTest, AnEggMovedIntoTheStoreReBindsOnlyWhenItIsThisDialogsEgg) {
    Model().mIsOpenAutoBreed = true;
    Model().mChapterID = 30;
    LayEgg(0, 5);
    LayEgg(1, 1);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    // Another nest's egg moves first: the dialog stays on its nest.
    Model().UpdateMantisEggDownTime();
    Model().UpdateMantisEggDownTime();
    ASSERT_EQ(Model().mWareHouseEggInfos.size(), 1u);
    EXPECT_EQ(dialog->mEggSourceType, EggSourceType::Scene);
    EXPECT_FALSE(dialog->mIsIndexChanged);
    // Its own egg is skipped and moved at once: the next open acts on the store entry.
    Model().mProps.insert_or_assign(Constant::SkipEggDownTime_ID, 10);
    ASSERT_TRUE(Tap(dialog, "Skip"));
    ASSERT_EQ(Model().mWareHouseEggInfos.size(), 2u);
    EXPECT_EQ(dialog->mEggSourceType, EggSourceType::Warehouse);
    // The other egg already holds entry 0, so this one is appended as entry 1, and the dialog must
    // use that index from now on.
    EXPECT_EQ(dialog->mBreedingSlotIndex, 1);
    EXPECT_TRUE(dialog->mIsIndexChanged);
    EXPECT_TRUE(Shown(dialog->mBroodingObj.Get()));
    // The father's uid identifies the other egg. If the dialog had kept its old index 0, Brood
    // would have opened that egg instead.
    const int64_t otherFather = Model().mWareHouseEggInfos[0].mantisInfo1.uid;
    ASSERT_TRUE(PressNow(dialog, "Brood"));
    ASSERT_EQ(Model().mWareHouseEggInfos.size(), 1u);
    EXPECT_EQ(Model().mWareHouseEggInfos[0].mantisInfo1.uid, otherFather);
}

// The refusal must come before the break begins: the egg, its picture and the permission to close
// are all still there.
TEST_F(CocoonBreakDialogTest, AnOpeningRefusedForGoldLeavesTheScreenAsItWasAndTheHelpOpens) {
    LayEgg(0, 0);
    Model().mProps.insert_or_assign(Constant::Gold_ID, 0);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(Tap(dialog, "Brood"));
    EXPECT_TRUE(Model().mMantisEggInfos.contains(0));
    EXPECT_TRUE(dialog->mIsCanClose);
    EXPECT_TRUE(ShownOf(dialog->mEggIconImg));
    EXPECT_TRUE(IsOpen(Constant::CocoonBreakDialog));
    // The notice about missing gold is removed first, so that the help button is pressed on the
    // cocoon dialog itself.
    DialogManager::Instance()->DestroyDialog(Constant::PropNoEnoughDialog);
    Step(30);
    ASSERT_TRUE(Tap(dialog, "StableBtn"));
    EXPECT_TRUE(IsOpen(Constant::StableBreedMsgDialog));
}

TEST_F(CocoonBreakDialogTest, AnEggKindWithoutARowLogsAndStartsNoCountdown) {
    MantisEggInfo& egg = LayEgg(0, 100);
    // LayEgg returns a reference to the nest's own entry, so this write is what the dialog reads
    // when it opens. No table row has this kind.
    egg.quality = 999;
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(LogContains("表中不存在999的蛋"));
    // A running countdown would show these 40 s after a few steps. The label staying at 00:00
    // proves that none was started.
    Model().mMantisEggInfos.at(0).downTime = 40;
    Step(5);
    EXPECT_EQ(TextOf(dialog->mDownTimeTxt), "00:00");
}

TEST_F(CocoonBreakDialogTest, TheBreakPlaysTheEggsModelAndItsSound) {
    LayEgg(0, 0);
    CocoonBreakDialog* dialog = OpenNest(0);
    ASSERT_TRUE(PressNow(dialog, "Brood"));
    // One step lets the egg's animation start before its parts are read.
    Step();
    OpenEggSkeleGCtr* anim = dialog->mOpenEggSkeleGCtr.Get();
    ASSERT_TRUE(anim && anim->mSkeleG);
    EXPECT_TRUE(ShownOf(anim->mSkeleG));
    const int mod = StaticDataInterface::ManTisEgg.GetMantisEgg(dialog->mEggQuality)->Mod;
    engine::SkeletonAnimation* skeleton = anim->mSkeleG->Animation();
    ASSERT_TRUE(skeleton);
    // The attachment name is the slot's name, an underscore and the model number from the egg's
    // row, so an egg with model 2 must have each slot end in _2.
    for (const char* slot : OpenEggSkeleGCtr::kSlots)
        EXPECT_EQ(skeleton->GetSkeleton().GetAttachment(slot), std::string(slot) + "_" + std::to_string(mod));
    EXPECT_EQ(Sounds(OpenEggSkeleGCtr::kBreakSound), 1);
    // The end time must lie within the animation, or playback would finish before that moment is
    // reached.
    EXPECT_GE(skeleton->Data().FindAnimation(OpenEggSkeleGCtr::kAnimation)->duration,
              OpenEggSkeleGCtr::kEndTime);
}

}  // namespace
