/*
 * Sends the "mantis count is at its maximum" message to a MainDialog and checks its answer: an
 * offer to sell while the breeding upgrade can still rise, and a plain tip once it is at its top.
 * Dialogs and tips are recorded instead of opened.
 */
#include "screens/hud/MainDialog.h"

#include <gtest/gtest.h>

#include "../../model/ModelTestBase.h"
#include "framework/Constant.h"
#include "model/GameUi.h"

namespace {

class MainDialogTest : public ModelTestBase {
  protected:
    void SetUp() override {
        ModelTestBase::SetUp();
        GameUi::Current().createDialog = [this](const std::string& path, GameUi::ParametersPtr,
                                                GameUi::CompleteCallback) { mDialogs.push_back(path); };
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        // Level 1 is the last breeding row, so setting the upgrade to 1 puts it at its top.
        Upgrade(StrengthType::BreedSlot, 0, 5);
        Upgrade(StrengthType::BreedSlot, 1, 6);
        Listen(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
        engine::World::Instance().GetActiveScene().CreateObject("Main")->AddComponent<MainDialog>();
        Step();
    }
    std::vector<std::string> mDialogs;
    std::vector<std::string> mTips;
};

TEST_F(MainDialogTest, AFullBreedingAreaOffersSellingUntilTheUpgradeIsAtItsTop) {
    UserModel::Instance();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX);
    EXPECT_EQ(mDialogs, std::vector<std::string>{Constant::SellMantisTipDialog});
    UserModel::Instance().mStrengthInfos[StrengthType::BreedSlot] = 1;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX);
    EXPECT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mTips, std::vector<std::string>{"螳螂太多了,请先放生一些吧"});
    // Counted over both messages, so the guide route went out for just one of them.
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP), 1);
}

}  // namespace
