/*
 * Checks the dialogs that announce a hatched mantis, a new species or a statue shard. Most tests
 * own a mantis, wrap its record as goods, open a dialog with those parameters and read its marks,
 * texts and arrows. The fixture's counter is handed over as the closing callback, which tells a
 * normal close from a release. Other tests follow what leaves the dialogs: commands heard by the
 * guide, the species recorded as shown in the model, and the message sent to the statue widget.
 * One test goes through OpenRewardDialog to check that the dialogs follow each other in order.
 */
#include <functional>

#include "CollectionTest.h"
#include "guide/GuideManager.h"
#include "screens/collection/NewGetMantisDialog.h"
#include "screens/collection/ObtainStatueDialog.h"
#include "screens/collection/ShowRewardMantisDialog.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"

namespace {

// The dialogs that announce a new mantis or statue shard.
class RewardDialogsTest : public CollectionTest {
  protected:
    // The base set-up comes first, then the guide's root is placed under UIRoot, which is looked
    // up by name. The frame after it lets the new objects start before a test opens a dialog.
    void SetUp() override {
        CollectionTest::SetUp();
        GuideComponents::InstantiateRoot(engine::World::Instance().Find("UIRoot"), "DialogLayer");
        Step();
    }
    ShowRewardMantisDialog* ShowReward(DialogParameters parameters) {
        return Open<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog, std::move(parameters));
    }
    // Reads the record at the moment of the call, so tests that change aptitude, kind or talents
    // must do so before building the goods.
    static GoodsInfo Goods(int64_t uid) {
        GoodsInfo goods;
        goods.type = GoodsType::Mantis;
        goods.ID = Mantis(uid).ID;
        goods.count = 1;
        goods.mantisInfo = Mantis(uid);
        return goods;
    }
    BaseDialog* Reward() const {
        return DialogManager::Instance()->GetDialog(Constant::ShowRewardMantisDialog);
    }
    // The callback captures the fixture, and its count shows how often a dialog ran it, including
    // not at all.
    std::function<void()> Counter() {
        return [this] { ++mCallBacks; };
    }
    int mCallBacks = 0;
};

TEST_F(RewardDialogsTest, WithoutAMantisTheDialogStaysEmptyAndItsCloseStillRunsTheCallBack) {
    ShowRewardMantisDialog* dialog = ShowReward({{"callBack", Counter()}});
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Shown(dialog->mSellObj.Get()));
    ASSERT_TRUE(Tap(dialog, "Ok"));
    EXPECT_EQ(mCallBacks, 1);
    EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
}

TEST_F(RewardDialogsTest, AReleaseAfterHatchingClosesWithoutTheCallBack) {
    Own("Mantis16", MantisPlace::Breed, 600);
    Own("Mantis8");
    // The child is the third mantis and weaker than the first, so neither the minimum count nor
    // its power stands in the way of the release.
    const int64_t child = Own("Mantis1");
    ShowRewardMantisDialog* dialog = ShowReward(
        {{"mantisInfo", Goods(child)}, {"isBreed", true}, {"aveagerZhizi", 0.0f}, {"callBack", Counter()}});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Shown(dialog->mSellObj.Get()));
    EXPECT_TRUE(Shown(dialog->mTipObj.Get()));
    EXPECT_FALSE(Shown(dialog->mNormalTipObj.Get()));
    // Unlike the collection's release, this one happens at the tap, with no confirmation popup in
    // between.
    ASSERT_TRUE(Tap(dialog, "Sell"));
    EXPECT_TRUE(Tipped("成功放生"));
    EXPECT_FALSE(Model().mMyMantisInfos.contains(child));
    EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
    // The player gave the mantis up, so whatever was to follow a kept mantis must not run.
    EXPECT_EQ(mCallBacks, 0);
}

TEST_F(RewardDialogsTest, NotFromHatchingHidesReleaseAndArrowAndTriggersNoGuide) {
    const int64_t uid = Own("Mantis8");
    // Without isBreed the dialog treats the mantis as an ordinary reward: no release, no
    // comparison with an average and no guide command.
    ShowRewardMantisDialog* dialog = ShowReward({{"mantisInfo", Goods(uid)}});
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(Shown(dialog->mSellObj.Get()));
    EXPECT_FALSE(ShownOf(dialog->mAddZiZhiTitleICon));
    EXPECT_TRUE(Shown(dialog->mNormalTipObj.Get()));
    EXPECT_EQ(GuideManager::Instance()->mGuideTriggerCommand, GuideCommand::None);
}

TEST_F(RewardDialogsTest, TheAptitudeArrowFloorsTheDifference) {
    struct Case {
        float extra, average;
        const char* text;
        const char* arrow;
        engine::Color colour;
    };
    const int64_t uid = Own("Mantis8");
    // 10.0 against an average of 13.2 gives -3.2, which floors to -4 and is shown as "4" with the
    // falling arrow. 10.5 against 10.0 gives 0.5, which floors to 0 and still counts as a rise.
    for (const Case& c : {Case{10.0f, 13.2f, "4", "img_fanyu_jiantou1", ScreenLook::kFallColor},
                          Case{10.5f, 10.0f, "0", "img_fanyu_jiantou", ScreenLook::kRiseColor}}) {
        Mantis(uid).extraZiZhi = c.extra;
        ShowRewardMantisDialog* dialog =
            ShowReward({{"mantisInfo", Goods(uid)}, {"isBreed", true}, {"aveagerZhizi", c.average}});
        ASSERT_TRUE(dialog);
        EXPECT_EQ(TextOf(dialog->mAddZhizhiTxt), c.text);
        EXPECT_EQ(SpriteName(dialog->mAddZiZhiTitleICon), c.arrow);
        EXPECT_EQ(dialog->mAddZhizhiTxt->color.r, c.colour.r);
        EXPECT_EQ(dialog->mAddZhizhiTxt->color.g, c.colour.g);
        ASSERT_TRUE(Tap(dialog, "Ok"));
    }
}

TEST_F(RewardDialogsTest, KindsShowTheirStandAndBadge) {
    struct Case {
        int kind;
        bool badge;
        const char* stand;
    };
    const int64_t uid = Own("Mantis8");
    // Kind 3 looks like kind 0, with the plain stand and no badge, while kind 10 has both a badge
    // and a stand of its own.
    for (const Case& c : {Case{0, false, "img_dizuo_dizuo0"}, Case{3, false, "img_dizuo_dizuo0"},
                          Case{10, true, "img_dizuo_dizuo10"}}) {
        StaticDataInterface::MantisType.mDatas.at("Mantis8").SpecialUnits = c.kind;
        // The kind was changed in the species table, so the data cached in the record has to be
        // dropped or the dialog would show the previous turn's look.
        Mantis(uid).ClearCacheData();
        ShowRewardMantisDialog* dialog = ShowReward({{"mantisInfo", Goods(uid)}});
        ASSERT_TRUE(dialog);
        EXPECT_EQ(ShownOf(dialog->mShenOrYiImg), c.badge) << c.kind;
        EXPECT_EQ(SpriteName(dialog->mAreaSlotImg), c.stand) << c.kind;
        ASSERT_TRUE(Tap(dialog, "Ok"));
    }
}

TEST_F(RewardDialogsTest, TheGuideHearsOfAStableOrUnstableBreedOnlyWhenTold) {
    const int64_t uid = Own("Mantis8");
    for (const auto& [stable, command] :
         {std::pair{true, GuideCommand::WenDingBreed}, std::pair{false, GuideCommand::BuWenDingBreed}}) {
        // Created directly through the manager and not through Open, so the loop below can watch
        // the frames from the start.
        DialogManager::Instance()->CreateDialog(
            Constant::ShowRewardMantisDialog,
            std::make_shared<DialogParameters>(DialogParameters{{"mantisInfo", Goods(uid)},
                                                                {"isBreed", true},
                                                                {"isWenDingBreed", stable},
                                                                {"aveagerZhizi", 0.0f}}));
        // The guide keeps a command for a moment only: watch every frame.
        bool heard = false;
        // The result is latched: once the command has been seen, its disappearance in a later
        // frame does not undo it. Thirty frames are half a second.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            heard = heard || GuideManager::Instance()->mGuideTriggerCommand == command;
        }
        EXPECT_TRUE(heard) << stable;
        ASSERT_TRUE(Tap(Reward(), "Ok"));
    }
}

TEST_F(RewardDialogsTest, NoTalentsShowTheNoTalentMark) {
    const int64_t uid = Own("Mantis8");
    Mantis(uid).talentInfos.clear();
    ShowRewardMantisDialog* dialog = ShowReward({{"mantisInfo", Goods(uid)}});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Shown(dialog->mNoSkillObj.Get()));
    for (const auto& icon : dialog->mSkillItems) EXPECT_FALSE(ShownOf(icon));
}

TEST_F(RewardDialogsTest, ANewSpeciesIsMarkedShownAndListsItsBonusLines) {
    const int64_t uid = Own("Mantis8");
    // Types and values are two lists matched by position: 101 with 0.29, 201 with 0.155 and 999
    // with 0.5.
    StaticDataInterface::MantisType.mDatas.at("Mantis8").SampleAddAttributyeType = "101;201;999";
    StaticDataInterface::MantisType.mDatas.at("Mantis8").SampleAddAttributyeValue = "0.29;0.155;0.5";
    NewGetMantisDialog* dialog =
        Open<NewGetMantisDialog>(Constant::NewGetMantisDialog, {{"mantisUid", uid}, {"callBack", Counter()}});
    ASSERT_TRUE(dialog);
    const auto& shown = Model().mSampleMantisTypeShows;
    // The species is recorded as shown by opening the dialog, before Ok is tapped.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Mantis8"), shown.end());
    EXPECT_EQ(TextOf(dialog->mAttributeNameTxts[0]), "攻击");
    // As doubles, 0.29 times 100 is 28.999999999999996, which bare truncation would turn into 28,
    // so the expected 29 guards the rounding.
    EXPECT_EQ(TextOf(dialog->mAttributeTxts[0]), "+29%");
    EXPECT_EQ(TextOf(dialog->mAttributeNameTxts[1]), "生命");
    // 0.155 is 15.5 percent and loses its fraction, giving 15.
    EXPECT_EQ(TextOf(dialog->mAttributeTxts[1]), "+15%");
    // A type without a known name leaves its line blank and does not disturb the lines before it.
    EXPECT_EQ(TextOf(dialog->mAttributeNameTxts[2]), "");
    EXPECT_TRUE(Shown(dialog->mFourAttributeObj.Get()));
    EXPECT_FALSE(ShownOf(dialog->mAttributeNameTxts[3]));
    ASSERT_TRUE(Tap(dialog, "Ok"));
    EXPECT_EQ(mCallBacks, 1);
}

TEST_F(RewardDialogsTest, AnUnknownUidMarksNothing) {
    const size_t before = Model().mSampleMantisTypeShows.size();
    ASSERT_TRUE(Open<NewGetMantisDialog>(Constant::NewGetMantisDialog, {{"mantisUid", int64_t{12345}}}));
    EXPECT_EQ(Model().mSampleMantisTypeShows.size(), before);
    // The unknown uid is reported in the log, and the dialog still opens.
    EXPECT_GE(LogCount("不存在的12345"), 1);
}

TEST_F(RewardDialogsTest, OpenRewardDialogLandsInTheRealDialogs) {
    const int64_t uid = Own("Mantis8");
    const GoodsList goods{Goods(uid)};
    // The new species dialog comes first and the reward dialog follows its Ok. The callback waits
    // for the end of the chain, so it runs once and not once per dialog.
    GameFunction::OpenRewardDialog(&goods, Counter());
    Step(30);
    BaseDialog* first = DialogManager::Instance()->GetDialog(Constant::NewGetMantisDialog);
    ASSERT_TRUE(dynamic_cast<NewGetMantisDialog*>(first));
    ASSERT_TRUE(Tap(first, "Ok"));
    ASSERT_TRUE(dynamic_cast<ShowRewardMantisDialog*>(Reward()));
    ASSERT_TRUE(Tap(Reward(), "Ok"));
    EXPECT_EQ(mCallBacks, 1);
}

TEST_F(RewardDialogsTest, TheStatueFadeTellsTheWidgetOnceEvenAfterASecondTap) {
    Listen(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE);
    // Wrapped in std::string so the parameter carries a string and not a char pointer; the same
    // type is expected when the message is read below.
    ObtainStatueDialog* dialog =
        Open<ObtainStatueDialog>(Constant::ObtainStatueDialog, {{"propID", std::string("Shard_1_1")}});
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(TextOf(dialog->mDesTxt).empty());
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Ok"));
    Step(6);  // 0.1 s into the fade
    // The second press falls in the middle of the fade. It must not start another fade, which
    // would send the message to the widget twice.
    ASSERT_TRUE(ui.Press(dialog->GetGameObject(), "Ok"));
    Step(30);
    ASSERT_EQ(mRoutes.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(mRoutes[0].second), "Shard_1_1");
    EXPECT_FALSE(IsOpen(Constant::ObtainStatueDialog));
}

}  // namespace
