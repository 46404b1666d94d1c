/*
 * Opens the shortage prompt for different props and follows a claim from the button through the ad
 * to the reward. A watched ad raises the day's counter, grants the offer, runs the caller's
 * callback and then notifies other screens, while the prompt gives way to the reward list. The
 * fixture fixes the caps at 3 and records tips, callbacks and routes, so the tests can check the
 * order as well as the result. The counters live in UserModel and are set by a test when it needs
 * a given start.
 */
#include "screens/main/PropNoEnoughDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../mantis/PopupTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/main/GoodsItem.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kPrompt = Constant::PropNoEnoughDialog;

// The shortage prompt over the shipped tables with caps of 3 a day; tips and routes are recorded.
class PropNoEnoughDialogTest : public PopupTest {
  protected:
    // The caps are written over the shipped rows, so the counter texts do not depend on table
    // values. Addressing rows by cap name replaces each one whether or not it exists.
    void SetUp() override {
        PopupTest::SetUp();
        for (const char* cap : {"ADGoldInadequateCount", "ADDiamondInadequateCount", "ADExpInadequateCount",
                                "ADSkipTimeInadequateCount"})
            StaticDataInterface::Configs.EditRows([&](auto& rows) {
                rows.insert_or_assign(cap, Static_Config_t{cap, "3", ""});
            });
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        // These are the routes whose order is checked below; a further route has to be listened to
        // here before a test can expect it.
        for (const char* route :
             {Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD, Constant::MSG_NOTIFY_REFRESH_BREEDGOLD,
              Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP})
            Listen(route);
    }
    // The callback records how many routes had been sent when it ran. "callBack:0" therefore
    // proves that it came before the first notification.
    PropNoEnoughDialog* OpenPrompt(const std::string& propID) {
        return Open<PropNoEnoughDialog>(
            kPrompt, {{"propID", propID}, {"callBack", std::function<void()>([this] {
                                               mCalls.push_back("callBack:" + std::to_string(mRoutes.size()));
                                           })}});
    }
    // Returns the cells in child order, which the test matches with the order of the offer.
    // Children without a GoodsItem are skipped.
    static std::vector<GoodsItem*> Cells(PropNoEnoughDialog& prompt) {
        std::vector<GoodsItem*> cells;
        for (engine::GameObject* child : prompt.mGoodItemParentTran->GetChildren())
            if (auto* cell = child->GetComponent<GoodsItem>()) cells.push_back(cell);
        return cells;
    }
    // Removes only the reward list and gives it thirty frames to go, so a later IsOpen check
    // cannot see the old one.
    void CloseRewardList() {
        DialogManager::Instance()->DestroyDialog(Constant::ShowRewardPropsDialog);
        Step(30);
    }
    std::vector<std::string> mTips;
    std::vector<std::string> mCalls;
};

TEST_F(PropNoEnoughDialogTest, EachKindShowsItsPictureCounterAndRewardAndClaimsAtItsPlacement) {
    struct Case {
        const char* prop;
        const char* picture;
        // A pointer to the UserModel member, so one loop can set and read whichever counter the
        // kind uses.
        int64_t UserModel::*counter;
        std::optional<GoodsList> (*reward)();
        const char* placement;
    };
    // Gold, TimeGold_30, MantisSoul and Diamond_God share the gold counter, though the last two
    // have placements of their own. Lambdas without captures turn into the plain function pointer
    // that Case stores.
    const Case cases[] = {
        {"Gold", "img_qiandao_1", &UserModel::mGoldEnoughAdsTimes,
         [] { return GameFunction::GetGoldNotEnoughReward(60, true); },
         DataConstant::AdPosition_Gold_IsEnough},
        {"TimeGold_30", "img_qiandao_1", &UserModel::mGoldEnoughAdsTimes,
         [] { return GameFunction::GetGoldNotEnoughReward(60, true); },
         DataConstant::AdPosition_Gold_IsEnough},
        {"Diamond", "img_qiandao_2", &UserModel::mDiamondEnoughAdsTimes,
         [] { return GameFunction::GetDiamondNotEnoughReward(60, true); },
         DataConstant::AdPostion_Diamand_IsEnough},
        {"Exp", "img_qiandao_jingyan", &UserModel::mExpEnoughAdsTimes,
         [] { return GameFunction::GetExpNotEnoughReward(60, true); }, DataConstant::AdPostion_Exp_IsEnough},
        {"MantisSoul", "img_qiandao_1", &UserModel::mGoldEnoughAdsTimes,
         [] { return std::optional<GoodsList>(GameFunction::GetMantisSoulNoEnoughReward()); },
         DataConstant::AdPostion_MantisSoul_IsEnough},
        {"Diamond_God", "img_qiandao_1", &UserModel::mGoldEnoughAdsTimes,
         [] { return std::optional<GoodsList>(GameFunction::GetDiamondGodNoEnoughReward()); },
         DataConstant::AdPostion_DiamondGod_IsEnough},
        {"SkipTime", "img_qiandao_tiaoguo", &UserModel::mSkipBreedEggAdsTimes,
         GameFunction::GetSkipBreedEggNotEnoughReward, DataConstant::AdPostion_SkipBreedEgg_IsEnough},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        UserModel& model = UserModel::Instance();
        // Set anew in each round, because kinds sharing a counter would otherwise start from the
        // previous claim and soon reach the cap.
        model.*c.counter = 1;
        PropNoEnoughDialog* prompt = OpenPrompt(c.prop);
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->mContenIconImg->overrideSprite,
                  std::string("SpriteAtlas/dialog_common/") + c.picture + ".svg");
        EXPECT_EQ(prompt->mRemainCountTxt->text, "1/3");
        const GoodsList offer = c.reward().value_or(GoodsList{});
        ASSERT_FALSE(offer.empty());
        const std::vector<GoodsItem*> cells = Cells(*prompt);
        // This must stop the test on a mismatch, since the loop below indexes both lists with one
        // i.
        ASSERT_EQ(cells.size(), offer.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->mCurGoodInfo->ID, offer[i].ID);
            EXPECT_TRUE(cells[i]->mIsCanClick);
            EXPECT_FLOAT_EQ(cells[i]->GetGameObject()->GetTransform().localScale.x, 0.8f);
        }
        // Read before the press, so the grant shows as a difference: 100 held and 40 offered must
        // give 140. Only the first entry is checked, which works as long as no other entry grants
        // the same id.
        const int64_t held = model.mProps[offer[0].ID];
        EXPECT_TRUE(Press(kPrompt, "GetReward"));
        EXPECT_EQ(mAds->AdPosition(), c.placement);
        EXPECT_EQ(model.*c.counter, 2);
        EXPECT_EQ(model.mProps[offer[0].ID], held + offer[0].count);
        EXPECT_FALSE(IsOpen(kPrompt));
        EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
        CloseRewardList();
        // Leaves time for the next ad to preload before the next kind needs it.
        Advance(2.5f);
    }
}

TEST_F(PropNoEnoughDialogTest, AClaimRunsTheCallbackThenTellsTheScreensInOrder) {
    struct Case {
        const char* prop;
        std::vector<std::string> routes;
    };
    const Case cases[] = {
        {"Gold", {Constant::MSG_NOTIFY_REFRESH_BREEDGOLD, Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP}},
        {"Diamond_God",
         {Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD, Constant::MSG_NOTIFY_REFRESH_BREEDGOLD,
          Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP}},
        {"SkipTime", {}},  // its reward opens through the reward dialog rule, without routes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        // Both records must start empty in each round; with two routes left over from Gold, the
        // callback would report "callBack:2".
        mRoutes.clear();
        mCalls.clear();
        ASSERT_TRUE(OpenPrompt(c.prop));
        EXPECT_TRUE(Press(kPrompt, "GetReward"));
        EXPECT_EQ(mCalls, std::vector<std::string>{"callBack:0"});
        EXPECT_EQ(Routes(), c.routes);
        // SkipTime sends no routes, and back() on an empty list would be undefined.
        if (!c.routes.empty()) {
            // Where routes are sent, the last one is the environment refresh, and its payload must
            // be StrengthType::None.
            EXPECT_EQ(std::any_cast<StrengthType>(mRoutes.back().second), StrengthType::None);
        }
        EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
        CloseRewardList();
        Advance(2.5f);
    }
}

TEST_F(PropNoEnoughDialogTest, TwoOfThreeGoldAdsTakenLeaveOneThenTheCapRefusesAndThePromptStays) {
    // Starts one below the cap of 3, so the first claim succeeds and the second one meets the
    // limit.
    UserModel::Instance().mGoldEnoughAdsTimes = 2;
    PropNoEnoughDialog* prompt = OpenPrompt("Gold");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->mRemainCountTxt->text, "2/3");
    EXPECT_TRUE(Press(kPrompt, "GetReward"));
    EXPECT_FALSE(IsOpen(kPrompt));
    // The first claim's list must be closed, or the later check that no reward opened would find
    // it.
    CloseRewardList();
    Advance(2.5f);
    ASSERT_TRUE(OpenPrompt("Gold"));
    EXPECT_TRUE(Press(kPrompt, "GetReward"));
    // The refused press gives this tip once and leaves the prompt open.
    EXPECT_EQ(mTips, std::vector<std::string>{"今日次数已达上限"});
    EXPECT_TRUE(IsOpen(kPrompt));
    EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
    // The single entry comes from the first claim, so the refused one ran no callback. The counter
    // likewise stops at 3.
    EXPECT_TRUE(mCalls.size() == 1);
    EXPECT_EQ(UserModel::Instance().mGoldEnoughAdsTimes, 3);
}

TEST_F(PropNoEnoughDialogTest, AnAdNotWatchedOrAnUnknownPropChangesNothing) {
    // The ad is closed before its end, so the counter, the callback and the open prompt must all
    // stay as they were.
    mAd->mClose = AdCloseType::CLOSE;
    ASSERT_TRUE(OpenPrompt("Diamond"));
    EXPECT_TRUE(Press(kPrompt, "GetReward"));
    EXPECT_EQ(UserModel::Instance().mDiamondEnoughAdsTimes, 0);
    EXPECT_TRUE(IsOpen(kPrompt));
    EXPECT_TRUE(mCalls.empty());
    EXPECT_TRUE(Press(kPrompt, "Close"));
    EXPECT_FALSE(IsOpen(kPrompt));

    // The unfinished Diamond ad has already been counted, so the check below looks for no further
    // increase.
    const int shown = mAd->mShown;
    // An unknown prop still opens a prompt, only with no cells. Its claim button can be pressed
    // but starts no ad, and the prompt closes as usual.
    PropNoEnoughDialog* empty = OpenPrompt("NoSuchProp");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(Cells(*empty).empty());
    EXPECT_TRUE(Press(kPrompt, "GetReward"));
    EXPECT_EQ(mAd->mShown, shown);
    EXPECT_TRUE(Press(kPrompt, "Close"));
    EXPECT_FALSE(IsOpen(kPrompt));
}

}  // namespace
