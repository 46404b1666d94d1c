/*
 * Drives the battle result dialog from opening to claim and checks what it shows, what it grants
 * and where it leads. Tests set the progress in the model, open the dialog with outcome, fighter,
 * level and battle type, press a button, and then read the held props, the progress, the recorded
 * requests and the delayed dialogs. A claim works on the model's progress, so the model and the
 * dialog's level have to be set to match. Several tests open more than one result in a row and run
 * frames in between so that the previous dialog has closed. Adverts are played by a scripted stand
 * that decides how and when they end.
 */
#include "CampaignScreenTest.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/GameSettings.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/main/GoodsItem.h"
#include "screens/kit/MantisUIRoot.h"

namespace {

class ChapterEndDialogTest : public CampaignScreenTest {
  protected:
    // Without a uid the player is given a Mantis1 to be shown. The optional keeps "not passed"
    // apart from -1, which one test passes on purpose as a uid nobody has.
    ChapterEndDialog* OpenResult(bool isWin, int chapterID, BattleType kind = BattleType::Level,
                                 std::optional<int64_t> uid = std::nullopt) {
        if (!uid) uid = Own("Mantis1");
        return Open<ChapterEndDialog>(
            Constant::ChapterEndDialog,
            {{"isWin", isWin}, {"mantisUid", *uid}, {"chapterID", chapterID}, {"battleType", kind}});
    }
    // Opens the won level as the player's current one.
    ChapterEndDialog* OpenWin(int level) {
        Model().mChapterID = level;
        return OpenResult(true, level);
    }
    ::testing::AssertionResult Claim(const std::string& button = "Panel/Win/GetReward") {
        return Press(Constant::ChapterEndDialog, button);
    }
    // A missing graphic, a missing skeleton and an empty track 0 all give an empty name, so a
    // comparison fails with a readable message instead of dereferencing null.
    static std::string Playing(const engine::Handle<engine::SkeletonGraphic>& graphic) {
        engine::SkeletonAnimation* skeleton = graphic ? graphic->Animation() : nullptr;
        engine::TrackEntryPtr entry = skeleton ? skeleton->GetState().GetCurrent(0) : nullptr;
        return entry ? entry->Name() : "";
    }
};

TEST_F(ChapterEndDialogTest, AWinShowsItsBannerSoundPortraitAndTheLevelsRewardPreview) {
    Model().mChapterID = 3;
    const int64_t uid = Own("Mantis2");
    ChapterEndDialog* dialog = OpenResult(true, 3, BattleType::Level, uid);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Shown(dialog->mWinObj.Get()));
    EXPECT_FALSE(Shown(dialog->mLoseObj.Get()));
    // Exactly one, so a sound started twice during opening would fail as well.
    EXPECT_EQ(Sounds(ChapterEndDialog::kWinSound), 1);
    EXPECT_EQ(TextOf(dialog->mNameTxt), StaticDataInterface::MantisType.GetMantisType("Mantis2")->Name);
    EXPECT_TRUE(ShownOf(dialog->mMantisUiRoot));
    EXPECT_FALSE(ShownOf(dialog->mMantisHeroUIRoot));
    EXPECT_EQ(Playing(dialog->mCaiDaiSkeletonG), "shengli");
    // Level 3 gives gold, experience and diamonds: three cells, the fourth hidden.
    ASSERT_EQ(dialog->mRewardItems.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ShownOf(dialog->mRewardItems[i]), i < 3) << i;
    EXPECT_EQ(TextOf(dialog->mRewardItems[0]->mPropCountTxt), "446");
    // The label goes on with its loop once the first animation has played.
    Advance(2.0f);
    EXPECT_EQ(Playing(dialog->mLabelSkeletonG), "shengli2");
}

TEST_F(ChapterEndDialogTest, ALossShowsItsBannerAndTheUpgradeGroupOnlyWhenUpgradesAreOpen) {
    struct Case {
        int chapter;
        bool upgrades;
    };
    // The same loss is shown at two levels: at level 1 the upgrade group stays hidden, at level 5
    // it is visible.
    for (const Case c : {Case{1, false}, Case{5, true}}) {
        SCOPED_TRACE(c.chapter);
        Model().mChapterID = c.chapter;
        ChapterEndDialog* dialog = OpenResult(false, c.chapter);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(Shown(dialog->mLoseObj.Get()));
        EXPECT_FALSE(Shown(dialog->mWinObj.Get()));
        EXPECT_EQ(Shown(dialog->mToEnvironmentalObj.Get()), c.upgrades);
        EXPECT_EQ(Playing(dialog->mCaiDaiSkeletonG), "shibai");
        EXPECT_EQ(Playing(dialog->mLabelSkeletonG), "shibai2");
        DialogManager::Instance()->DestroyAllDialog();
        Step(60);
    }
    // The record covers the whole test, so two losses add up to two sounds.
    EXPECT_EQ(Sounds(ChapterEndDialog::kLoseSound), 2);
}

TEST_F(ChapterEndDialogTest, AHeroOrAnUnknownUidShowsTheHeroPictureWithOrWithoutAName) {
    const int64_t heroUid = Model().AddHeroMantis("H1001");
    ChapterEndDialog* dialog = OpenResult(false, 30, BattleType::Level, heroUid);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ShownOf(dialog->mMantisHeroUIRoot));
    EXPECT_FALSE(ShownOf(dialog->mMantisUiRoot));
    EXPECT_EQ(TextOf(dialog->mNameTxt), StaticDataInterface::MantisHero.GetMantisHero("H1001")->Name);
    DialogManager::Instance()->DestroyAllDialog();
    Step(60);
    // No mantis or hero has this uid. The dialog falls back to the hero picture and leaves the
    // name empty instead of failing to open.
    dialog = OpenResult(false, 30, BattleType::Level, int64_t{-1});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ShownOf(dialog->mMantisHeroUIRoot));
    EXPECT_EQ(TextOf(dialog->mNameTxt), "");
}

TEST_F(ChapterEndDialogTest, TheAdvertButtonNeedsTheThriceRewardGateAndAdvertsSwitchedOn) {
    struct Case {
        int chapter;
        Vorn::Settings::AD_SHOW_TYPE ads;
        bool shown;
    };
    // The first two rows differ only in the level and the last two only in the advert setting, so
    // each condition is shown to hide the button by itself.
    const Case cases[] = {{5, Vorn::Settings::AD_SHOW_TYPE::Real, false},
                          {12, Vorn::Settings::AD_SHOW_TYPE::Real, true},
                          {12, Vorn::Settings::AD_SHOW_TYPE::Close, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        GameSettings::Instance().AdShowType = c.ads;
        ChapterEndDialog* dialog = OpenWin(c.chapter);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Shown(dialog->mAdsObj.Get()), c.shown);
        DialogManager::Instance()->DestroyAllDialog();
        Step(60);
    }
}

TEST_F(ChapterEndDialogTest, AClaimGrantsTheLevelAdvancesItAndReturnsToTheMapOverTheMainScene) {
    // Claims are measured against the gold held before, because the player may start with some.
    // Level 1 pays 300.
    const int64_t gold = Held(Constant::Gold_ID);
    ASSERT_TRUE(OpenWin(1));
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Held(Constant::Gold_ID), gold + 300);
    EXPECT_EQ(Model().mChapterID, 2);
    const std::optional<Request> map = Requested(Constant::ChapterMapDialog);
    ASSERT_TRUE(map);
    // Level 1 does not end its paragraph, so the map is asked for without PassLevel or any other
    // parameter.
    EXPECT_TRUE(map->Empty());
    EXPECT_EQ(MainSceneLoads(), 1);
    EXPECT_TRUE(Queued().empty());
    // The claim only starts the closing. The dialog is gone after its out animation has had time
    // to run.
    Step(60);
    EXPECT_FALSE(IsOpen(Constant::ChapterEndDialog));
}

TEST_F(ChapterEndDialogTest, PassLevelIsSetOnlyOnAParagraphsLastLevelAndNeverOnTheLastLevel) {
    struct Case {
        int level;
        bool passLevel;
    };
    // Levels 3 and 27 end a paragraph, the other three lie within one. Each level is checked
    // twice, through the static rule and through the parameter the map really receives, so the two
    // cannot drift apart.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, false}, Case{27, true}, Case{29, false}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ChapterEndDialog::JudgeIsAutoSlide(c.level), c.passLevel);
        ASSERT_TRUE(OpenWin(c.level));
        ASSERT_TRUE(Claim());
        // The lookup returns the newest request, so the maps asked for in earlier rounds do not
        // disturb this one.
        const std::optional<Request> map = Requested(Constant::ChapterMapDialog);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->Has("PassLevel"), c.passLevel);
        Step(60);
    }
    // The last level comes from the table and not from a number, so the check still fits when
    // levels are added. There is no next point to walk to after it.
    EXPECT_FALSE(ChapterEndDialog::JudgeIsAutoSlide(StaticDataInterface::Chapter.GetLastChapter(0)->LevelId));
}

TEST_F(ChapterEndDialogTest, ALossGrantsNothingKeepsTheLevelAndOpensTheMapWithoutParameters) {
    Model().mChapterID = 4;
    const int64_t gold = Held(Constant::Gold_ID);
    ASSERT_TRUE(OpenResult(false, 4));
    // The button on the losing side goes the same way back to the main scene and the map, but
    // neither the gold nor the level may change.
    ASSERT_TRUE(Claim("Panel/Lose/GetReward"));
    EXPECT_EQ(Held(Constant::Gold_ID), gold);
    EXPECT_EQ(Model().mChapterID, 4);
    const std::optional<Request> map = Requested(Constant::ChapterMapDialog);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->Empty());
    EXPECT_EQ(MainSceneLoads(), 1);
}

TEST_F(ChapterEndDialogTest, TheAdvertClaimGrantsThreeTimesOnlyWhenWatchedToTheEnd) {
    const int64_t gold = Held(Constant::Gold_ID);
    // An advert closed early grants nothing and keeps the dialog open with no scene load, so the
    // player can still claim.
    mAd->mClose = AdCloseType::CLOSE;
    ASSERT_TRUE(OpenWin(12));
    ASSERT_TRUE(Claim("Panel/Win/GetRewardAd"));
    EXPECT_EQ(Held(Constant::Gold_ID), gold);
    EXPECT_TRUE(IsOpen(Constant::ChapterEndDialog));
    EXPECT_EQ(MainSceneLoads(), 0);
    mAd->mClose = AdCloseType::FINISHED;
    Advance(2.5f);
    ASSERT_TRUE(Claim("Panel/Win/GetRewardAd"));
    // Level 12 pays 2673 gold, so the watched advert adds 3 * 2673 = 8019. The first attempt must
    // not have added anything to that.
    EXPECT_EQ(Held(Constant::Gold_ID), gold + 3 * 2673);
    EXPECT_EQ(Model().mChapterID, 13);
    EXPECT_EQ(MainSceneLoads(), 1);
}

TEST_F(ChapterEndDialogTest, ASecondPressWhileTheDialogClosesClaimsNothingMore) {
    const int64_t gold = Held(Constant::Gold_ID);
    ChapterEndDialog* dialog = OpenWin(1);
    ASSERT_TRUE(dialog);
    // The handle turns empty when the dialog is destroyed, so checking it shows that the raw
    // pointer may still be used for the calls below.
    engine::Handle<ChapterEndDialog> handle(dialog);
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Panel/Win/GetReward"));
    // Closing: the out animation runs and its buttons still take presses.
    ASSERT_TRUE(handle);
    EXPECT_TRUE(dialog->IsClosing());
    // Single claim, triple claim and a leaving button are called directly on the closing dialog.
    // If one got through, the gold would exceed the first 300, or a second scene load or map
    // request would appear.
    dialog->GetRewardButtonClick(1);
    dialog->GetRewardButtonClick(3);
    dialog->ButtonClick("CocoonBreak");
    EXPECT_EQ(Held(Constant::Gold_ID), gold + 300);
    EXPECT_EQ(Model().mChapterID, 2);
    EXPECT_EQ(MainSceneLoads(), 1);
    EXPECT_EQ(RequestCount(Constant::ChapterMapDialog), 1);
}

TEST_F(ChapterEndDialogTest, AnAdvertThatEndsAfterTheClaimOrTheDialogClaimsNothing) {
    const int64_t gold = Held(Constant::Gold_ID);
    ChapterEndDialog* dialog = OpenWin(12);
    ASSERT_TRUE(dialog);
    // The advert network answers only when told; meanwhile the player claims once.
    std::function<void(AdCloseType)> finish;
    // Reports the advert as shown at once but keeps the completion callback, so the test chooses
    // the moment at which the advert ends.
    struct LateAd : PopupScriptedAd {
        std::function<void(AdCloseType)>* late = nullptr;
        void ShowAd(const std::string&, std::function<void(AdCloseType)> callback,
                    std::function<void()> onShow) override {
            onShow();
            *late = std::move(callback);
        }
    };
    auto late = std::make_shared<LateAd>();
    late->late = &finish;
    mAds->Init(late);
    Advance(2.5f);
    // Asks for the triple reward, which now waits for the advert. The plain claim that follows
    // pays 2673 and closes the dialog while that callback is still pending.
    dialog->GetRewardButtonClick(3);
    ASSERT_TRUE(finish);
    dialog->GetRewardButtonClick(1);
    EXPECT_EQ(Held(Constant::Gold_ID), gold + 2673);
    Step(60);
    EXPECT_FALSE(IsOpen(Constant::ChapterEndDialog));
    // The callback arrives after the dialog is gone. It must neither reach into the destroyed
    // object nor pay: a second grant would raise the total from 2673 to 2673 + 8019 = 10692.
    finish(AdCloseType::FINISHED);
    EXPECT_EQ(Held(Constant::Gold_ID), gold + 2673);
    EXPECT_EQ(Model().mChapterID, 13);
    EXPECT_EQ(MainSceneLoads(), 1);
}

TEST_F(ChapterEndDialogTest, ARefusedClaimLeavesTheDialogOpenForAnotherTry) {
    ChapterEndDialog* dialog = OpenWin(2);
    ASSERT_TRUE(dialog);
    // With the progress past the last level there is nothing left to grant, so the claim is
    // refused with a tip.
    Model().mChapterID = StaticDataInterface::Chapter.GetLastChapter(0)->LevelId + 1;
    ASSERT_TRUE(Claim());
    EXPECT_TRUE(Tipped("已经通关"));
    EXPECT_TRUE(IsOpen(Constant::ChapterEndDialog));
    EXPECT_FALSE(dialog->IsClosing());
    EXPECT_EQ(MainSceneLoads(), 0);
    // After the progress is put back, the same dialog accepts the claim. The refusal must
    // therefore not have marked it as claimed or started its closing.
    Model().mChapterID = 2;
    ASSERT_TRUE(Claim());
    EXPECT_EQ(MainSceneLoads(), 1);
}

TEST_F(ChapterEndDialogTest, TheFollowUpDialogsAreTheHandbookOrTheStatueAlone) {
    // Winning level 2 unlocks a quality at level 3.
    ASSERT_TRUE(OpenWin(2));
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Queued(), std::vector<std::string>{Constant::MantisHandbookDialog});
    // Queuing the handbook uses up the pending quality, so it is not announced again.
    EXPECT_EQ(RunningManager::Instance()->mNewUnlockQualityType, QualityType::None);
    Step(60);
    // The handbook from the first half would otherwise still be in the queue and hide whether the
    // statue is queued alone.
    RunningManager::Instance()->mDelayDialog.clear();
    // The row is edited in place. Types and amounts are two lists split at semicolons and matched
    // by position: 10 gold and one Shard_1_1.
    Static_Chapter_t& level = StaticDataInterface::Chapter.mDatas.at(2);
    level.RewardPropType = "Gold;Shard_1_1";
    level.RewardPropNum = "10;1";
    // The first claim moved the player on to level 3, and OpenWin sets the level back to 2 so that
    // the same level can be won again.
    ASSERT_TRUE(OpenWin(2));
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Queued(), std::vector<std::string>{Constant::ObtainStatueDialog});
    const auto& entry = RunningManager::Instance()->mDelayDialog.at(0).front();
    // The cast needs the exact stored type. A parameter stored as a character pointer would throw
    // here.
    EXPECT_EQ(std::any_cast<std::string>(entry.parameters->at("propID")), "Shard_1_1");
    // The statue takes the place of the handbook, so the unlocked quality stays pending instead of
    // being reset to None as in the first half.
    EXPECT_EQ(RunningManager::Instance()->mNewUnlockQualityType,
              StaticDataInterface::Chapter.GetNewUnlockQuality(3));
}

TEST_F(ChapterEndDialogTest, LandAndDuelClaimsReturnToTheirOwnScreens) {
    // Lands and duels keep their progress apart from the level. The claim moves the land from
    // 10001 to 10002 and returns to the map with IsLand.
    Model().mUnlcokLandID = 10001;
    ASSERT_TRUE(OpenResult(true, 10001, BattleType::Occupy));
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Model().mUnlcokLandID, 10002);
    const std::optional<Request> land = Requested(Constant::ChapterMapDialog);
    ASSERT_TRUE(land);
    EXPECT_TRUE(land->Has("IsLand"));
    Step(60);
    // Dropped so that the count below covers only the duel's requests.
    mRequests.clear();
    Model().mOneByOneLevelID = 20001;
    ASSERT_TRUE(OpenResult(true, 20001, BattleType::OneByOne));
    ASSERT_TRUE(Claim());
    ASSERT_EQ(mRequests.size(), 2u);
    // The order matters: the market is requested first and the duel screen after it.
    EXPECT_EQ(mRequests[0].path, Constant::MarketDialog);
    EXPECT_EQ(mRequests[1].path, Constant::OneByOneDialog);
    // One scene load for the land and one for the duel, as the record of loads is not cleared in
    // between.
    EXPECT_EQ(MainSceneLoads(), 2);
}

TEST_F(ChapterEndDialogTest, TheLeavingButtonsReportNothingAndTheUpgradeOneQueuesItsPage) {
    Model().mChapterID = 5;
    ASSERT_TRUE(OpenResult(false, 5));
    ASSERT_TRUE(Press(Constant::ChapterEndDialog, "Panel/Lose/EnvironmentalUp"));
    EXPECT_EQ(Queued(), std::vector<std::string>{Constant::EnvironmentalUPDialog});
    const auto& entry = RunningManager::Instance()->mDelayDialog.at(0).front();
    // The page depends on whether page 2 is unlocked. The expected value asks the same rule, so
    // the test holds whichever way the tables answer.
    EXPECT_EQ(std::any_cast<int>(entry.parameters->at("page")),
              GameFunction::IsUnlcokStrengthPage(2, false) ? 2 : 1);
    // This button leaves by way of the main scene alone. The upgrade page waits in the delayed
    // queue, and the map is not requested.
    EXPECT_FALSE(Requested(Constant::ChapterMapDialog));
    EXPECT_EQ(MainSceneLoads(), 1);
    Step(60);
    ASSERT_TRUE(OpenResult(false, 5));
    ASSERT_TRUE(Press(Constant::ChapterEndDialog, "Panel/Lose/CocoonBreak"));
    EXPECT_EQ(MainSceneLoads(), 2);
    EXPECT_EQ(Model().mChapterID, 5);
}

}  // namespace
