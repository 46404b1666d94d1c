/*
 * Draws one point milestone and lets the player claim it. Init looks up the table row, works out
 * whether the reward is received or claimable, and builds the goods for the icon. A press then
 * depends on that stored state and on the points held at that moment, and a successful claim
 * updates the cell directly without another Init.
 */
#include "screens/daily/SevenRewardItem.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& SevenRewardItem::Fields() {
    using engine::Field;
    using S = SevenRewardItem;
    static const engine::FieldTable table(
        {Field("mGoodItem", &S::mGoodItem), Field("mProcessTxt", &S::mProcessTxt),
         Field("mGetSignObj", &S::mGetSignObj), Field("mMaskObj", &S::mMaskObj),
         Field("mRedObj", &S::mRedObj), Field("mLight2Obj", &S::mLight2Obj),
         engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

int64_t SevenRewardItem::HeldPoints() {
    const auto& props = UserModel::Instance().mProps;
    const auto it = props.find(Constant::ChallengeTaskRewardPoint);
    return it == props.end() ? 0 : it->second;
}

// An unknown id is logged and leaves the cell as it was.
void SevenRewardItem::Init(const std::string& id) {
    const Static_SevenDayTaskReward_t* row = StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(id);
    if (!row) return Log::Error("不存在的" + id);
    mSevendRewardId = id;
    mSevenRewardData = *row;
    ScreenLook::SetText(mProcessTxt, std::to_string(row->RequirePoint));
    const auto& received = UserModel::Instance().mChallengeTaskRoundRewards;
    const auto it = received.find(id);
    // A missing entry counts as not received.
    mIsGetReward = it != received.end() && it->second;
    ShowReceived(mIsGetReward);
    // The points needed are inclusive: with a requirement of 50, holding 50 lights the cell and 49
    // does not.
    ShowClaimable(HeldPoints() >= row->RequirePoint && !mIsGetReward);
    GoodsInfo goods;
    // Type and count are stored as text in the table; text that does not start with a number turns
    // into 0.
    goods.type = static_cast<GoodsType>(std::atoi(row->RewardType.c_str()));
    goods.ID = row->RewardId;
    goods.count = std::strtoll(row->RewardNum.c_str(), nullptr, 10);
    // This type carries extra hero data, which is built from the goods ID before the goods are
    // stored and shown.
    if (goods.type == GoodsType::HeroMantis)
        goods.heroMantisInfo = GameFunction::CreateHeroMantaisBaseInfo(goods.ID);
    mCurGoodInfo = goods;
    if (GoodsItem* cell = mGoodItem.Get()) cell->Init(goods, false);
}

void SevenRewardItem::ShowReceived(bool received) {
    SetShown(mGetSignObj, received);
    SetShown(mMaskObj, received);
}

void SevenRewardItem::ShowClaimable(bool claimable) {
    SetShown(mRedObj, claimable);
    SetShown(mLight2Obj, claimable);
}

// The order of the checks decides the outcome: a received reward gives a tip, too few points open
// the details of the goods, and otherwise the claim is sent.
void SevenRewardItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    if (!mSevenRewardData) return;
    if (mIsGetReward) return GameUi::AddTipDialog("已经领取过奖励");
    if (HeldPoints() < mSevenRewardData->RequirePoint) {
        if (mCurGoodInfo) GameFunction::OpenGoodsMsgDialog(*mCurGoodInfo);
        return;
    }
    Claim();
}

void SevenRewardItem::Claim() {
    engine::Handle<SevenRewardItem> self(this);
    ApiHelper::ReceiveChallengeTaskRoundReward(mSevendRewardId, [self](int code, const GoodsList* goods) {
        if (code != ApiHelper::kDone) return;
        // Opened before the cell is looked up, so the player sees the reward even if the cell was
        // destroyed while waiting.
        GameFunction::OpenRewardDialog(goods);
        SevenRewardItem* item = self.Get();
        if (!item) return;
        item->ShowReceived(true);
        item->ShowClaimable(false);
        // Makes a later press show the tip instead of sending a second claim.
        item->mIsGetReward = true;
    });
}
