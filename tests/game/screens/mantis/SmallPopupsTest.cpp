/*
 * Opens the small mantis popups through their dialogs, presses their buttons by name and checks
 * the texts, sprites, goods cells, model changes and messages that follow. The fixture first takes
 * the owned mantises and shards out of the shared user model, because the statue popup and the
 * quick sale depend on exactly what is held. A case then puts in its own goods, opens a popup and
 * reads the widgets it filled. Tips are gathered in a list instead of being shown, so a refusal
 * can be checked by its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "guide/GuideComponents.h"
#include "guide/GuideManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/main/GoodsItem.h"
#include "screens/mantis/MantisStatusMsgDialog.h"
#include "screens/mantis/PropMsgDialog.h"
#include "screens/mantis/ZhiZiQualityWeight.h"
#include "tables/StaticDataInterface.h"

namespace {

// Shared start of the grade label sprites. The cases append the grade number and the extension, so
// grade 101 ends in pinzhi101.svg.
constexpr const char* kLabels = "SpriteAtlas/common_imageres/MantisQuality/txt_tongyong_pinzhi";

class SmallPopupsTest : public PopupTest {
  protected:
    // The base set-up runs first, since the tip hook and the model edits below must apply to the
    // state it leaves behind.
    void SetUp() override {
        PopupTest::SetUp();
        // The hook holds this fixture by pointer, so it may be called only while the fixture is
        // alive.
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        // A new game's own mantises and shards are left out, so each case holds only its own.
        UserModel& model = UserModel::Instance();
        // Quick sale cases count the owned mantises, so a leftover one would shift their expected
        // sizes.
        model.mMyMantisInfos.clear();
        // erase already returns the next element, so std::next is used only when nothing was
        // removed. Advancing an erased iterator would be undefined.
        for (auto it = model.mProps.begin(); it != model.mProps.end();)
            it = it->first.starts_with(Constant::Statue_Shard_ID) ? model.mProps.erase(it) : std::next(it);
    }
    // Sets the count to one rather than adding, so holding the same prop twice still leaves one.
    static void Hold(const std::string& propID) { UserModel::Instance().mProps[propID] = 1; }
    // The assertion returns from this helper only. A failed add marks the test as failed, but the
    // calling case runs on.
    static void Own(const std::string& species) {
        ASSERT_TRUE(
            ApiHelper::AddMyMantis(GameFunction::GetRewardMantisInfo(species, -1), MantisPlace::Breed));
    }
    // Tips in the order they were raised, so a case can compare the whole list and notice an extra
    // one.
    std::vector<std::string> mTips;
};

TEST_F(SmallPopupsTest, TheStatuePopupShowsTheHeldShardsAndTheBestGradeAmongThem) {
    // The ids follow Shard_<grade - 100>_<slot>. The two shards differ in both grade and slot, so
    // a mix-up of the two numbers would show.
    Hold("Shard_3_1");  // grade 103, slot 1
    Hold("Shard_1_3");  // grade 101, slot 3
    auto* statue = Open<MantisStatusMsgDialog>(Constant::MantisStatusMsgDialog);
    ASSERT_TRUE(statue);
    // The size must be asserted before the indexing below. Slot n fills image n - 1, so Shard_3_1
    // goes to index 0 and Shard_1_3 to index 2, while index 1 has no shard and keeps an empty
    // sprite.
    ASSERT_EQ(statue->mMantisStatusImg.size(), 4u);
    EXPECT_EQ(statue->mMantisStatusImg[0]->overrideSprite, "SpriteAtlas/scene_mainscene/Icon_Shard_3_1.svg");
    EXPECT_EQ(statue->mMantisStatusImg[1]->overrideSprite, "");
    EXPECT_EQ(statue->mMantisStatusImg[2]->overrideSprite, "SpriteAtlas/scene_mainscene/Icon_Shard_1_3.svg");
    // The lower number is the better grade: of 103 and 101 the popup picks 101, although that
    // shard was added second and sits in a later slot.
    EXPECT_EQ(statue->mQualityImg->overrideSprite, std::string(kLabels) + "101.svg");
    // The coloured part of the text names the same best grade, 101, through its entry in the grade
    // names.
    EXPECT_EQ(statue->mDesTxt->text,
              "拥有神秘力量的螳螂雕像，拼凑出完整的螳螂雕像后可育出<color=#FE3D63>一品</color>螳螂。");
    EXPECT_TRUE(Press(Constant::MantisStatusMsgDialog, "OK"));
    EXPECT_FALSE(IsOpen(Constant::MantisStatusMsgDialog));
}

TEST_F(SmallPopupsTest, TheStatuePopupWithoutShardsShowsGradeZeroAndNoName) {
    auto* statue = Open<MantisStatusMsgDialog>(Constant::MantisStatusMsgDialog);
    ASSERT_TRUE(statue);
    // With nothing held the best grade falls back to 0. The label is still set, to the sprite
    // ending in 0.svg, and the grade name becomes empty, which leaves an empty colour tag in the
    // text below.
    EXPECT_EQ(statue->mQualityImg->overrideSprite, std::string(kLabels) + "0.svg");
    EXPECT_EQ(statue->mDesTxt->text,
              "拥有神秘力量的螳螂雕像，拼凑出完整的螳螂雕像后可育出<color=#FE3D63></color>螳螂。");
}

TEST_F(SmallPopupsTest, GradeNamesRunFromTheBestToTheSeventh) {
    const std::vector<std::string> names{"极品", "一品", "二品", "三品", "四品", "五品", "六品", "七品"};
    // The names are indexed by q - 100, so 100 gives the first entry and 107 the eighth and last.
    for (int q = 100; q <= 107; ++q) EXPECT_EQ(MantisStatusMsgDialog::GradeName(q), names[q - 100]);
    // Numbers outside 100 to 107 give an empty name. 0 is the value used when no shard is held,
    // and 108 is the first one past the end.
    EXPECT_EQ(MantisStatusMsgDialog::GradeName(0), "");
    EXPECT_EQ(MantisStatusMsgDialog::GradeName(108), "");
}

TEST_F(SmallPopupsTest, ThePropPopupNamesPropsAndPartsAndTimeGoldReadsAsGold) {
    // The expected cell kind is kept apart from the requested kind, so a row could state a popup
    // that turns one into the other.
    struct Case {
        const char* id;
        GoodsType type;
        std::string name, des;
        GoodsType cellType;
    };
    // Expected texts are read from the tables rather than written out, so rewording the data
    // doesn't break the case. These ids must exist, as the results are dereferenced at once.
    const Static_Prop_t& gold = *StaticDataInterface::Props.GetProps("Gold");
    const Static_Prop_t& diamondTime = *StaticDataInterface::Props.GetProps("TimeDiamond_30");
    const Static_MantisBodyParts_t& head = *StaticDataInterface::MantisBodyParts.GetMantisPart("Head_1");
    // TimeGold_30 must show the name and description of the Gold row, while TimeDiamond_30 shows
    // its own. A body part has a name but an empty description.
    const Case cases[] = {
        {"TimeGold_30", GoodsType::Props, gold.Name, gold.Des, GoodsType::Props},
        {"TimeDiamond_30", GoodsType::Props, diamondTime.Name, diamondTime.Des, GoodsType::Props},
        {"Head_1", GoodsType::MantisPart, head.Name, "", GoodsType::MantisPart},
    };
    for (const Case& c : cases) {
        // Adds the id to any failure below, since every round runs the same checks.
        SCOPED_TRACE(c.id);
        auto* popup = Open<PropMsgDialog>(Constant::PropMsgDialog,
                                          {{"propID", std::string(c.id)}, {"goodType", c.type}});
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->mNameTxt->text, c.name);
        EXPECT_EQ(popup->mDesTxt->text, c.des);
        EXPECT_EQ(popup->mGoodItem->mCurrentGoodType, c.cellType);
        // The cell keeps the id that was asked for, so TimeGold_30 stays TimeGold_30 even though
        // its texts come from Gold.
        EXPECT_EQ(popup->mGoodItem->mCurGoodInfo->ID, c.id);
        // The cell inside the popup is for display and must not take clicks.
        EXPECT_FALSE(popup->mGoodItem->mIsCanClick);
        // Closing here lets the next round open the popup afresh with its own arguments.
        EXPECT_TRUE(Press(Constant::PropMsgDialog, "OK"));
        EXPECT_FALSE(IsOpen(Constant::PropMsgDialog));
    }
    // Only the texts of TimeGold_30 are borrowed from Gold. The icon is still built from its own
    // id, and the count label is hidden.
    auto* popup = Open<PropMsgDialog>(
        Constant::PropMsgDialog, {{"propID", std::string("TimeGold_30")}, {"goodType", GoodsType::Props}});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->mGoodItem->mPropIconImg->overrideSprite,
              "SpriteAtlas/common_imageres/Props/Icon_TimeGold_30.svg");
    EXPECT_FALSE(popup->mGoodItem->mPropCountTxt->GetGameObject()->IsActiveSelf());
}

TEST_F(SmallPopupsTest, ThePropPopupLogsAMissingRowAndFillsNothing) {
    auto* popup = Open<PropMsgDialog>(Constant::PropMsgDialog,
                                      {{"propID", std::string("NoSuch")}, {"goodType", GoodsType::Props}});
    ASSERT_TRUE(popup);
    // The log names the table that was searched, which shows that the kind of goods picks the
    // lookup: props here, body parts in the second popup.
    EXPECT_TRUE(LogContains("Prop表中不存在NoSuch"));
    // A kind of None shows that the cell was not filled. The popup still opens and its OK button
    // still works.
    EXPECT_EQ(popup->mGoodItem->mCurrentGoodType, GoodsType::None);
    EXPECT_TRUE(Press(Constant::PropMsgDialog, "OK"));
    popup = Open<PropMsgDialog>(Constant::PropMsgDialog,
                                {{"propID", std::string("NoSuch")}, {"goodType", GoodsType::MantisPart}});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(LogContains("MantisBodyParts表中不存在NoSuch"));
    EXPECT_TRUE(Press(Constant::PropMsgDialog, "OK"));
    // Gold is a real prop, so the cell stays empty here because of the absent goodType argument
    // and not because of a missing row.
    popup = Open<PropMsgDialog>(Constant::PropMsgDialog, {{"propID", std::string("Gold")}});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->mGoodItem->mCurrentGoodType, GoodsType::None);  // no kind of goods given
}

TEST_F(SmallPopupsTest, QuickSellReleasesTheSurplusShowsWhatItGaveAndCloses) {
    // Two of the three share a species, so there is one surplus mantis: the sale takes the count
    // from 3 to 2.
    Own("Mantis1");
    Own("Mantis1");
    Own("Mantis2");
    ASSERT_EQ(UserModel::Instance().mMyMantisInfos.size(), 3u);
    // The base type is enough, as the case uses only the dialog's buttons and not its own widgets.
    ASSERT_TRUE(Open<BaseDialog>(Constant::QuickSellDialog));
    EXPECT_TRUE(Press(Constant::QuickSellDialog, "Sell"));
    EXPECT_EQ(UserModel::Instance().mMyMantisInfos.size(), 2u);
    EXPECT_FALSE(IsOpen(Constant::QuickSellDialog));
    EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
}

TEST_F(SmallPopupsTest, ARefusedQuickSellTipsAndStaysOpen) {
    // A single mantis of a species has no duplicate to give up, so the sale must be refused and
    // the dialog must wait for Cancel.
    Own("Mantis1");
    ASSERT_TRUE(Open<BaseDialog>(Constant::QuickSellDialog));
    EXPECT_TRUE(Press(Constant::QuickSellDialog, "Sell"));
    EXPECT_EQ(mTips, std::vector<std::string>{"没有可放生的螳螂"});
    EXPECT_TRUE(IsOpen(Constant::QuickSellDialog));
    EXPECT_TRUE(Press(Constant::QuickSellDialog, "Cancel"));
    EXPECT_FALSE(IsOpen(Constant::QuickSellDialog));
}

TEST_F(SmallPopupsTest, SellTipCancleShowsTheSellHintReportsTheGuideAndClosesEveryDialog) {
    // The guide components are registered before the root that uses them is created. The frame
    // that follows lets the guide manager come up before it is asserted.
    GuideComponents::Register();
    GuideComponents::InstantiateRoot(mCanvas);
    Step();
    ASSERT_TRUE(GuideManager::Instance());
    // Listening starts before the press, or the message sent by the button would be missed.
    Listen(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
    // A second dialog is opened underneath, so the last check proves that all dialogs close and
    // not just the tip.
    ASSERT_TRUE(Open<BaseDialog>(Constant::MantisCarrerDialog));
    ASSERT_TRUE(Open<BaseDialog>(Constant::SellMantisTipDialog));
    // The lookup goes by the button's exact name, so the spelling here has to match the one in the
    // dialog.
    EXPECT_TRUE(ui.Press(DialogManager::Instance()->GetDialog(Constant::SellMantisTipDialog)->GetGameObject(),
                         "cancle"));
    EXPECT_EQ(Routes(), std::vector<std::string>{Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP});
    EXPECT_EQ(GuideManager::Instance()->mGuideTriggerCommand, GuideCommand::SellMantis);
    // Runs thirty frames so the closing can finish before the check.
    Step(30);
    EXPECT_FALSE(DialogManager::Instance()->IsDialogExist());
}

TEST_F(SmallPopupsTest, SellTipGoToClosesEveryDialogAndCloseOnlyItself) {
    ASSERT_TRUE(Open<BaseDialog>(Constant::MantisCarrerDialog));
    ASSERT_TRUE(Open<BaseDialog>(Constant::SellMantisTipDialog));
    // The close button removes only the tip and leaves the career dialog, which the goTo button is
    // then shown to close as well.
    EXPECT_TRUE(Press(Constant::SellMantisTipDialog, "close"));
    EXPECT_FALSE(IsOpen(Constant::SellMantisTipDialog));
    EXPECT_TRUE(IsOpen(Constant::MantisCarrerDialog));
    ASSERT_TRUE(Open<BaseDialog>(Constant::SellMantisTipDialog));
    EXPECT_TRUE(Press(Constant::SellMantisTipDialog, "goTo"));
    EXPECT_FALSE(DialogManager::Instance()->IsDialogExist());  // the upgrade screen is not shipped yet
    // The target screen's name is still logged, although no dialog is left open.
    EXPECT_TRUE(LogContains(Constant::EnvironmentalUPDialog));
}

TEST_F(SmallPopupsTest, TheAptitudeButtonOpensTheAptitudeHelp) {
    engine::GameObject* button = engine::CreateUiObject(mCanvas, "Aptitude");
    // The button is built by hand, so it needs a size and an image to offer the press something to
    // hit.
    engine::RectTransform::Of(button)->sizeDelta = {120, 60};
    button->AddComponent<engine::Image>();
    auto* weight = button->AddComponent<ZhiZiQualityWeight>();
    // The handler keeps a plain pointer to a component of the same object, so the button and its
    // target live equally long.
    button->AddComponent<engine::Button>()->SetHandler(
        [weight](const std::string& a) { weight->ButtonClick(a); });
    // Raises the test canvas above canvases of a lower order, so that the press reaches this
    // button.
    mCanvas->GetComponent<engine::Canvas>()->sortingOrder = 100;
    Step();
    EXPECT_TRUE(ui.Press(mCanvas, "Aptitude"));
    Step(30);
    EXPECT_TRUE(IsOpen(Constant::QualificationDescriptionDialog));
    EXPECT_EQ(Clicks(), 1);
}

}  // namespace
