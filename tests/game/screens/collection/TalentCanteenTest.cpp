/*
 * Follows a devour in the talent canteen from filling the slots to the result dialog. The canteen
 * keeps the chosen uids in an array, main at 0 and sub at 1 with -1 for an empty slot, and
 * TalentCanteenChooseCallBack refreshes the view after a choice. StartFeeds runs the checks,
 * changes the model and then plays an animation before the result opens, so tests read the model
 * at once but advance the clock before looking for the result. CertainInheritance reaches the same
 * devour through an ad offer. Configuration values, the GM flag and the ad double are set by the
 * tests to take chance out of the outcome.
 */
#include <cmath>
#include <functional>

#include "CollectionTest.h"
#include "engine/ui/SkeletonGraphic.h"
#include "screens/collection/MyMantisDialog.h"
#include "screens/collection/TalentCanteenDialog.h"
#include "screens/collection/TalentCanteenMantisItem.h"
#include "screens/collection/TalentDevouringDialog.h"
#include "screens/kit/SkillItemUI.h"

namespace {

// Replaces the row if the key exists and adds it otherwise, so a test can set a value whether or
// not the loaded table has it.
void SetConfig(const std::string& key, const std::string& value) {
    StaticDataInterface::Configs.EditRows([&](auto& rows) {
        rows.insert_or_assign(key, Static_Config_t{key, value, ""});
    });
}

// The canteen opened by path; a plain devour never inherits by chance.
class TalentCanteenTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        SetConfig("TalentInheritProbability", "0");
        // Collects the update messages from the start, so tests can count them and also prove that
        // none was sent.
        Listen(Constant::MSG_NOTIFY_UPDATE_MANTIS);
    }
    TalentCanteenDialog* Canteen(int64_t main) {
        return Open<TalentCanteenDialog>(Constant::TalentCanteenDialog, {{"mainMantisUid", main}});
    }
    // Fills the sub slot through its card and the collection list, as a finger would.
    void ChooseSub(TalentCanteenDialog* canteen, int64_t uid) {
        // The assertions in this helper end the helper and not the calling test, so a failure here
        // is followed by the test's next checks.
        ASSERT_TRUE(Tap(canteen, "Panel/Slot1/Click"));
        auto* list =
            dynamic_cast<MyMantisDialog*>(DialogManager::Instance()->GetDialog(Constant::MyMantisDialog));
        ASSERT_TRUE(list);
        for (const auto& cell : list->mMantisWidgets)
            if (cell && cell->mUID == uid) {
                ui.Tap(engine::RectTransform::Of(cell->GetGameObject())->GetCanvasCenter());
                Step(5);
            }
        ASSERT_TRUE(Tap(list, "Choose"));
    }
    // Null while no result dialog is open, which the tests use to show that the animation is still
    // running.
    TalentDevouringDialog* Result() const {
        return dynamic_cast<TalentDevouringDialog*>(
            DialogManager::Instance()->GetDialog(Constant::TalentDevouringDialog));
    }
    static std::vector<TalentInfo> Talents(std::initializer_list<std::pair<const char*, int>> list) {
        std::vector<TalentInfo> talents;
        for (const auto& [id, level] : list) talents.push_back({id, level});
        return talents;
    }
    // Main, a second mantis of its species, the strongest of another species, and a weak sub.
    void Collection() {
        mMain = Own("Mantis8", MantisPlace::Breed, 300);
        mStrongest = Own("Mantis16", MantisPlace::Breed, 900);
        // The sub carries one known talent, T1003 at level 2, so the tests can tell whether it was
        // inherited.
        mSub = Own("Mantis1", MantisPlace::Breed, 0, Talents({{"T1003", 2}}));
        // With a fourth mantis of yet another species, a devour leaves three owned and more than
        // one species, so the shared checks pass.
        mOther = Own("Mantis2");
    }
    int64_t mMain = 0, mStrongest = 0, mSub = 0, mOther = 0;
};

TEST_F(TalentCanteenTest, BothSlotsFilledShowTheChanceTheReadyGlowAndTheCertainButton) {
    Collection();
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    EXPECT_FALSE(ShownOf(canteen->mCertainInheritanceBtnImg));
    ChooseSub(canteen, mSub);
    // The list's answer must have been written to entry 1 of the canteen's own array, not just
    // drawn in the slot.
    EXPECT_EQ((*canteen->mChooseMantisUids)[1], mSub);
    EXPECT_TRUE(ShownOf(canteen->mCertainInheritanceBtnImg));
    EXPECT_TRUE(Shown(canteen->mYuHuaGuaiLuTxt->GetGameObject()->GetParent()));
    EXPECT_TRUE(ShownOf(canteen->mSkeletonG));
    EXPECT_TRUE(Shown(canteen->mTalentCanteenMantisItems[1]->mHaveMantisObj.Get()));
}

TEST_F(TalentCanteenTest, TheChanceIsTheGrowRatioOfTheLevelSumForTheSpeciesQuality) {
    // The talent levels 3 and 4 add up to 7, the sum used to look up the expected ratio below.
    const int64_t main = Own("Mantis8", MantisPlace::Breed, 0, Talents({{"T1001", 3}, {"T1002", 4}}));
    Own("Mantis1");
    TalentCanteenDialog* canteen = Canteen(main);
    ASSERT_TRUE(canteen);
    (*canteen->mChooseMantisUids)[1] = Own("Mantis2");
    // Calls the callback directly in place of the list, after writing the uid into the array as
    // the code around it expects.
    canteen->TalentCanteenChooseCallBack(1, (*canteen->mChooseMantisUids)[1]);
    const float ratio = StaticDataInterface::MantisGrows.GetMantisGrowRatio(7, QualityType::Quality103);
    // The percentage is rounded down: a ratio of 0.126 would read 12%.
    EXPECT_EQ(TextOf(canteen->mYuHuaGuaiLuTxt),
              std::to_string(static_cast<int>(std::floor(ratio * 100))) + "%");
    // A main that has molted shows no chance.
    Mantis(main).moltTimes = 1;
    // Changing the record does not redraw the canteen, so the same choice is answered again to
    // refresh it.
    canteen->TalentCanteenChooseCallBack(1, (*canteen->mChooseMantisUids)[1]);
    EXPECT_FALSE(Shown(canteen->mYuHuaGuaiLuTxt->GetGameObject()->GetParent()));
}

TEST_F(TalentCanteenTest, TheSharedChecksStopWithTheirTips) {
    struct Case {
        const char* name;
        std::function<std::pair<int64_t, int64_t>()> setUp;
        const char* tip;
    };
    const std::vector<Case> cases = {
        {"two owned",
         [] {
             // The braces evaluate their parts from left to right, so the main is owned before the
             // sub.
             return std::pair{Own("Mantis8", MantisPlace::Breed, 300), Own("Mantis1")};
         },
         "持有螳螂不能少于2只"},
        {"strongest as sub, main second",
         [] {
             // A third mantis gets this case past the minimum count, so it reaches the check on
             // the strongest.
             Own("Mantis1");
             return std::pair{Own("Mantis8", MantisPlace::Breed, 300),
                              Own("Mantis16", MantisPlace::Breed, 900)};
         },
         "不能吞噬最高战力的螳螂"},
        {"the only mantis of a species",
         [] {
             // Three are owned, but two are of the same species; devouring the Mantis1 would leave
             // a single species.
             const int64_t main = Own("Mantis16", MantisPlace::Breed, 900);
             Own("Mantis16");
             return std::pair{main, Own("Mantis1")};
         },
         "至少保留两种不同的螳螂"},
    };
    for (const Case& c : cases) {
        // Mantises left from the previous case would change the counts, and an old tip could
        // satisfy the check for the new one.
        Model().mMyMantisInfos.clear();
        mTips.clear();
        const auto [main, sub] = c.setUp();
        TalentCanteenDialog* canteen = Canteen(main);
        ASSERT_TRUE(canteen) << c.name;
        canteen->TalentCanteenChooseCallBack(1, sub);
        ASSERT_TRUE(Tap(canteen, "StartFeeds")) << c.name;
        EXPECT_TRUE(Tipped(c.tip)) << c.name;
        // A refused devour must leave the sub in the collection.
        EXPECT_TRUE(Model().mMyMantisInfos.contains(sub)) << c.name;
        ASSERT_TRUE(Tap(canteen, "Close"));
    }
}

TEST_F(TalentCanteenTest, AMoltedFullMainWithoutARaisableTalentHasNothingToInherit) {
    Collection();
    const int maxTalents = StaticDataInterface::Quality.GetQuality(103)->MaxTalentNum;
    MyMantisInfo& main = Mantis(mMain);
    main.moltTimes = 1;
    // T1003, the sub's talent, is missing from the list on purpose: the main has no room for it
    // and holds nothing that the sub could raise. Six ids are enough as long as the quality allows
    // at most six talents.
    const std::vector<std::string> ids = {"T1001", "T1002", "T1004", "T1005", "T1006", "T1007"};
    for (int i = 0; i < maxTalents; ++i) main.talentInfos.insert_or_assign(ids[i], TalentInfo{ids[i], 1});
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    canteen->TalentCanteenChooseCallBack(1, mSub);
    ASSERT_TRUE(Tap(canteen, "StartFeeds"));
    EXPECT_TRUE(Tipped("没有可继承天赋"));
    EXPECT_TRUE(Model().mMyMantisInfos.contains(mSub));
    // An unmolted full main devours all the same.
    main.moltTimes = 0;
    // The molt level is raised to 99 and the forced molt is switched off before the second devour.
    SetConfig("MantisMoltTalentLevel", "99");
    RunningManager::Instance()->GMNextMantisIsMolt = false;
    // Even a sub with no talent at all is accepted now, since an unmolted main is not stopped by
    // having nothing to inherit.
    Mantis(mSub).talentInfos.clear();
    ASSERT_TRUE(Tap(canteen, "StartFeeds"));
    EXPECT_FALSE(Model().mMyMantisInfos.contains(mSub));
}

TEST_F(TalentCanteenTest, ACertainInheritanceThatTheTestRefusesShowsNoAd) {
    Collection();
    Mantis(mSub).talentInfos.clear();  // nothing the main could take
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    canteen->TalentCanteenChooseCallBack(1, mSub);
    Step();  // the certain-inheritance offer on screen
    ASSERT_TRUE(Tap(canteen, "CertainInheritance"));
    BaseDialog* offer = DialogManager::Instance()->GetDialog(Constant::AdTipOpenDialog);
    ASSERT_TRUE(offer);
    ASSERT_TRUE(Tap(offer, "AdBtn"));
    // The test of the devour runs before the ad, so the player does not watch one for a devour
    // that is then refused.
    EXPECT_EQ(mAd->mShown, 0);
    EXPECT_TRUE(Tipped("没有可继承天赋"));
    EXPECT_TRUE(Model().mMyMantisInfos.contains(mSub));
}

TEST_F(TalentCanteenTest, ACertainInheritanceTakesATalentForSureAfterTheAd) {
    Collection();
    // With a molted main the devour is about inheriting talents. The configured chance is 0, so
    // T1003 can arrive only through the certain inheritance.
    Mantis(mMain).moltTimes = 1;
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    canteen->TalentCanteenChooseCallBack(1, mSub);
    Step();  // the certain-inheritance offer on screen
    ASSERT_TRUE(Tap(canteen, "CertainInheritance"));
    ASSERT_TRUE(Tap(DialogManager::Instance()->GetDialog(Constant::AdTipOpenDialog), "AdBtn"));
    EXPECT_EQ(mAd->mShown, 1);
    // The model changes as soon as the ad is done, while the result dialog follows after the
    // animation.
    EXPECT_FALSE(Model().mMyMantisInfos.contains(mSub));
    EXPECT_TRUE(Mantis(mMain).talentInfos.contains("T1003"));
    Step(120);
    ASSERT_TRUE(Result());
    // The mark left by the ad must be used up by this devour, or the next one would inherit for
    // sure as well.
    EXPECT_FALSE(canteen->mIsAd);
}

TEST_F(TalentCanteenTest, ARefusedCertainInheritanceLeavesNoFreeOneForTheNextPlainDevour) {
    Collection();
    Mantis(mMain).moltTimes = 1;
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    // Sets the flag by hand to stand for a watched ad; the sub slot is still empty, so StartFeed
    // stops at its first tip.
    canteen->mIsAd = true;  // the ad was watched, then the devour stopped at a check
    canteen->StartFeed(true);
    EXPECT_TRUE(Tipped("请选择主副螳螂"));
    EXPECT_FALSE(canteen->mIsAd);
    canteen->TalentCanteenChooseCallBack(1, mSub);
    ASSERT_TRUE(Tap(canteen, "StartFeeds"));
    EXPECT_FALSE(Model().mMyMantisInfos.contains(mSub));
    EXPECT_FALSE(Mantis(mMain).talentInfos.contains("T1003"));  // plain, with no chance of inheriting
}

TEST_F(TalentCanteenTest, APlainDevourShowsTheResultWithNewTalentMarksAndThePowerChange) {
    Collection();
    MyMantisInfo& main = Mantis(mMain);
    main.moltTimes = 1;
    // The main holds T1001 at level 1 and the sub offers it at level 3 besides T1003, so the
    // inheritance can be either a raise or a new talent.
    main.talentInfos.insert_or_assign("T1001", TalentInfo{"T1001", 1});
    Mantis(mSub).talentInfos.insert_or_assign("T1001", TalentInfo{"T1001", 3});
    SetConfig("TalentInheritProbability", "1");
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    canteen->TalentCanteenChooseCallBack(1, mSub);
    // Read before the tap, because the devour changes the record at once and the old power could
    // not be recovered later.
    const float before = main.GetRealData().fightPower;
    ASSERT_TRUE(Tap(canteen, "StartFeeds"));
    EXPECT_FALSE(Shown(canteen->mAllUIObj.Get()));
    // Sixty frames are one second, short of the 1.7 s; the next sixty make two seconds, by which
    // time the result is open.
    Step(60);
    EXPECT_FALSE(Result());  // the devour plays for 1.7 s first
    Step(60);
    TalentDevouringDialog* result = Result();
    ASSERT_TRUE(result);
    EXPECT_FALSE(Shown(result->mYuHuaObj.Get()));
    // Without a molt the farm has nothing to redraw, so no update message is sent.
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_UPDATE_MANTIS), 0);
    // One talent was taken: a raise of T1001 or the new T1003, marked only when new.
    for (const auto& icon : result->mSkillItems) {
        if (!ShownOf(icon)) continue;
        EXPECT_EQ(Shown(icon->mNewGetObj.Get()), icon->CurSkillID() == "T1003") << icon->CurSkillID();
    }
    // The cast cuts toward zero, so a loss of 3.7 reads -3 with its sign, and a loss of 0.4
    // becomes 0 and takes the rising arrow.
    const int64_t change = static_cast<int64_t>(Mantis(mMain).GetRealData().fightPower - before);
    EXPECT_EQ(TextOf(result->mAddPowerTxt), std::to_string(change));
    EXPECT_EQ(SpriteName(result->mAddZiZhiTitleICon),
              change >= 0 ? "img_fanyu_jiantou" : "img_fanyu_jiantou1");
    // Back to the canteen with the same main and an empty sub slot.
    ASSERT_TRUE(Tap(result, "Close"));
    EXPECT_TRUE(Shown(canteen->mAllUIObj.Get()));
    // Closing the result keeps the main for another round and empties the sub slot, whose mantis
    // no longer exists.
    EXPECT_EQ(*canteen->mChooseMantisUids, (std::vector<int64_t>{mMain, -1}));
    EXPECT_TRUE(Shown(canteen->mTalentCanteenMantisItems[1]->mNoHaveMantisObj.Get()));
}

TEST_F(TalentCanteenTest, AMoltTellsTheFarmOnceAndShowsTheMoltBonus) {
    Collection();
    RunningManager::Instance()->GMNextMantisIsMolt = true;
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    canteen->TalentCanteenChooseCallBack(1, mSub);
    ASSERT_TRUE(Tap(canteen, "StartFeeds"));
    // The molt is in the record right after the tap; the message and the new look follow with the
    // animation.
    EXPECT_EQ(Mantis(mMain).moltTimes, 1);
    // The message is due at kMoltStartTime, and the extra 0.1 s puts the check just behind it.
    Advance(TalentCanteenDialog::kMoltStartTime + 0.1f);
    ASSERT_EQ(RouteCount(Constant::MSG_NOTIFY_UPDATE_MANTIS), 1);
    const auto it = std::find_if(mRoutes.begin(), mRoutes.end(),
                                 [](const auto& r) { return r.first == Constant::MSG_NOTIFY_UPDATE_MANTIS; });
    EXPECT_EQ(std::any_cast<int64_t>(it->second), mMain);
    EXPECT_FALSE(Result());  // the molt plays first
    // The remaining wait adds up the jump's delay, the jump and the new look, with 0.2 s to spare
    // for the result to open.
    Advance(TalentCanteenDialog::kJumpDelay + TalentCanteenDialog::kJumpTime +
            TalentCanteenDialog::kNewLookTime + 0.2f);
    TalentDevouringDialog* result = Result();
    ASSERT_TRUE(result);
    EXPECT_TRUE(Shown(result->mYuHuaObj.Get()));
    EXPECT_EQ(TextOf(result->mAttackValueType), "攻击：+20%");
    EXPECT_EQ(TextOf(result->mHpValueType), "生命：+20%");
    // Counted again after the whole animation, so a second message at its end would be noticed.
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_UPDATE_MANTIS), 1);
}

TEST_F(TalentCanteenTest, TheInheritGuideAddsItsMantisAsTheSub) {
    Collection();
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    const size_t before = Model().mMyMantisInfos.size();
    // The guide event adds a mantis to the collection and puts it in the sub slot in one step,
    // without the list being opened.
    canteen->StartGuideEvent("InheritGuide");
    ASSERT_EQ(Model().mMyMantisInfos.size(), before + 1);
    const int64_t guide = (*canteen->mChooseMantisUids)[1];
    ASSERT_TRUE(Model().mMyMantisInfos.contains(guide));
    EXPECT_EQ(Mantis(guide).ID, StaticDataInterface::Configs.GetDataById("Guide_TunShi"));
    EXPECT_TRUE(canteen->mIsGuide);
}

TEST_F(TalentCanteenTest, AGuideMantisThatCannotBeAddedLeavesTheSubSlotEmpty) {
    Collection();
    // The configured species does not exist, so adding the mantis fails. The slot must then keep
    // -1 and not hold a uid that nothing owns.
    SetConfig("Guide_TunShi", "NoSuchMantis");
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    canteen->StartGuideEvent("InheritGuide");
    EXPECT_EQ((*canteen->mChooseMantisUids)[1], -1);
    EXPECT_GE(LogCount("引导螳螂添加失败"), 1);
}

TEST_F(TalentCanteenTest, TheMoltGmButtonMakesTheNextDevourMoltOnlyWithTheGmSwitch) {
    Collection();
    TalentCanteenDialog* canteen = Canteen(mMain);
    ASSERT_TRUE(canteen);
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    // With the switch off the button must leave the flag alone; with it on, the press sets the
    // flag that the next devour reads.
    canteen->GMButtonClick("GMMolt");
    EXPECT_FALSE(RunningManager::Instance()->GMNextMantisIsMolt);
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    canteen->GMButtonClick("GMMolt");
    EXPECT_TRUE(RunningManager::Instance()->GMNextMantisIsMolt);
    EXPECT_TRUE(Tipped("GM: 必定羽化"));
}

}  // namespace
