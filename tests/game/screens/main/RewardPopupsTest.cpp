/*
 * Checks four popups: the reward list, the bench ad offer, the text tip and the goods description.
 * A test hands the dialog its data as named parameters through Open, reads the dialog's fields
 * once the frames have run, then works its buttons through Press and asks IsOpen whether it went
 * away. The ad tests depend on the used count in the UserModel singleton and on how the base
 * fixture's scripted ad ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../mantis/PopupTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/main/CommonAdPopDialog.h"
#include "screens/main/GoodsItem.h"
#include "screens/main/GoodsItemInfoDialog.h"
#include "screens/main/ShowRewardPropsDialog.h"
#include "screens/main/TextTipDialog.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

// These two popups are addressed by their template key, and the same string must go to Open, Press
// and IsOpen.
constexpr const char* kTextTip = TextTipDialog::kTemplate;
constexpr const char* kGoodsInfo = GoodsItemInfoDialog::kTemplate;

// Fills in only type, ID and count; a test that needs another field of GoodsInfo has to set it
// itself.
GoodsInfo RewardProp(const std::string& id, int64_t count) {
    GoodsInfo goods;
    goods.type = GoodsType::Props;
    goods.ID = id;
    goods.count = count;
    return goods;
}

class RewardPopupsTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Diverts tips into mTips so a test can compare their text. The hook captures this
        // fixture, so it has to be set again for each test, as gtest builds a new fixture every
        // time.
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
    }
    std::vector<std::string> mTips;
};

TEST_F(RewardPopupsTest, TheRewardListShowsOneClickableCellPerGoodsAndRunsItsCallbackOnClose) {
    int closed = 0;
    const GoodsList goods{RewardProp("Gold", 500), RewardProp("Diamond", 20), RewardProp("SkipTime", 2)};
    // The lambda is wrapped explicitly so that the parameter is stored as a std::function<void()>,
    // not as the lambda's own closure type.
    auto* list = Open<ShowRewardPropsDialog>(
        Constant::ShowRewardPropsDialog,
        {{"goodlist", goods}, {"callBack", std::function<void()>([&closed] { ++closed; })}});
    ASSERT_TRUE(list);
    const std::vector<engine::GameObject*> cells = list->mParent->GetChildren();
    // Fatal on purpose: the loop below indexes goods with the cell number, so the sizes must match
    // first.
    ASSERT_EQ(cells.size(), goods.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const GoodsItem* cell = cells[i]->GetComponent<GoodsItem>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->mCurGoodInfo->ID, goods[i].ID);
        EXPECT_TRUE(cell->mIsCanClick);
        EXPECT_FLOAT_EQ(cells[i]->GetTransform().localScale.x, 1.0f);
    }
    EXPECT_TRUE(Press(Constant::ShowRewardPropsDialog, "OK"));
    // Exactly one call: this fails both when closing skips the callback and when it runs it twice.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
}

TEST_F(RewardPopupsTest, TheRewardListWithoutGoodsShowsNoCellAndStillCloses) {
    // The first pass omits the callBack key altogether and the second supplies it; goodlist is
    // absent in both. The second pass can open the same path only because the first one closed it.
    for (const bool withCallBack : {false, true}) {
        int closed = 0;
        DialogParameters parameters;
        if (withCallBack) parameters["callBack"] = std::function<void()>([&closed] { ++closed; });
        auto* list = Open<ShowRewardPropsDialog>(Constant::ShowRewardPropsDialog, parameters);
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->mParent->GetChildren().empty());
        EXPECT_TRUE(Press(Constant::ShowRewardPropsDialog, "OK"));
        EXPECT_EQ(closed, withCallBack ? 1 : 0);
        EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
    }
}

TEST_F(RewardPopupsTest, TheBenchOfferCountsTheDaysUsesAndFinishesTheBenchAfterAWatchedAd) {
    UserModel& model = UserModel::Instance();
    model.mADSpecimenCount = 1;
    auto* offer = Open<CommonAdPopDialog>(Constant::CommonAdPopDialog, {{"slotIndex", 1}});
    ASSERT_TRUE(offer);
    // The text is uses left over the daily limit: one used of three leaves 3 - 1 = 2.
    EXPECT_EQ(offer->mResumeCountTxt->text, "2/3");
    // Sprite 0 of each list stands for an offer with uses left; the test below expects sprite 1
    // once they are gone.
    EXPECT_EQ(offer->mAdBtnImg->sprite, offer->mAdBtnSprites.at(0));
    EXPECT_EQ(offer->mAdImg->sprite, offer->mAdSprites.at(0));
    // The scripted ad ends as FINISHED by default and calls back inside ShowAd, so the count has
    // moved from 1 to 2 by the time Press returns.
    EXPECT_TRUE(Press(Constant::CommonAdPopDialog, "AdBtn"));
    EXPECT_EQ(mAds->AdPosition(), DataConstant::AdPosition_SkipSpecimentDelayTime);
    EXPECT_EQ(model.mADSpecimenCount, 2);
    EXPECT_FALSE(IsOpen(Constant::CommonAdPopDialog));
}

TEST_F(RewardPopupsTest, TheBenchOfferWithoutUsesLeftTipsAndStaysOpen) {
    UserModel::Instance().mADSpecimenCount = 3;
    auto* offer = Open<CommonAdPopDialog>(Constant::CommonAdPopDialog, {{"slotIndex", 1}});
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->mResumeCountTxt->text, "0/3");
    EXPECT_EQ(offer->mAdBtnImg->sprite, offer->mAdBtnSprites.at(1));
    EXPECT_EQ(offer->mAdImg->sprite, offer->mAdSprites.at(1));
    EXPECT_TRUE(Press(Constant::CommonAdPopDialog, "AdBtn"));
    EXPECT_EQ(mTips, std::vector<std::string>{"当日广告次数已用完"});
    // The tip replaces the ad: the network must not have been asked to show one.
    EXPECT_EQ(mAd->mShown, 0);
    EXPECT_TRUE(IsOpen(Constant::CommonAdPopDialog));
    EXPECT_TRUE(Press(Constant::CommonAdPopDialog, "Close"));
    EXPECT_FALSE(IsOpen(Constant::CommonAdPopDialog));
}

TEST_F(RewardPopupsTest, TheBenchOfferLeavesTheBenchWhenTheAdIsNotWatched) {
    // ShowAd reads mClose when it runs, so it must be set before the button is pressed.
    mAd->mClose = AdCloseType::CLOSE;
    ASSERT_TRUE(Open<CommonAdPopDialog>(Constant::CommonAdPopDialog, {{"slotIndex", 1}}));
    EXPECT_TRUE(Press(Constant::CommonAdPopDialog, "AdBtn"));
    // The test never sets the count, so this also relies on the model starting from 0.
    EXPECT_EQ(UserModel::Instance().mADSpecimenCount, 0);
    EXPECT_TRUE(IsOpen(Constant::CommonAdPopDialog));
}

TEST_F(RewardPopupsTest, TheTextPopupShowsItsTipAndCloses) {
    auto* tip = Open<TextTipDialog>(kTextTip, {{"Tip", std::string("今日奖励已领取")}});
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->mTip->text, "今日奖励已领取");
    EXPECT_TRUE(Press(kTextTip, "OK"));
    EXPECT_FALSE(IsOpen(kTextTip));
}

TEST_F(RewardPopupsTest, ThePropPopupShowsAPropsIconNameAndDescriptionAndNothingElse) {
    auto* info = Open<GoodsItemInfoDialog>(kGoodsInfo, {{"goodsInfo", RewardProp("Diamond", 5)}});
    ASSERT_TRUE(info);
    // Name and description are expected as the table has them, so rewording the table does not
    // break the test; the icon path below is fixed.
    const Static_Prop_t* diamond = StaticDataInterface::Props.GetProps("Diamond");
    EXPECT_EQ(info->mPropTittle->text, diamond->Name);
    EXPECT_EQ(info->mPropDes->text, diamond->Des);
    EXPECT_EQ(info->mPropIcon->overrideSprite, "SpriteAtlas/common_imageres/icon_diamond.svg");
    EXPECT_TRUE(Press(kGoodsInfo, "OK"));
    EXPECT_FALSE(IsOpen(kGoodsInfo));
    // Missing goods information and a goods ID of "Mantis1" must both leave title and icon blank,
    // with nothing kept from the Diamond shown before.
    for (const DialogParameters& parameters :
         {DialogParameters{}, DialogParameters{{"goodsInfo", RewardProp("Mantis1", 1)}}}) {
        info = Open<GoodsItemInfoDialog>(kGoodsInfo, parameters);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->mPropTittle->text, "");
        EXPECT_EQ(info->mPropIcon->overrideSprite, "");
        EXPECT_TRUE(Press(kGoodsInfo, "OK"));
    }
}

}  // namespace
