/*
 * Runs one bowl: it holds an optional reward, plays the bowl's animations and reports taps by
 * index. Init stores the reward and the tap callback, and OpenRewardSkeletonG later opens the
 * bowl, brings the reward into view and tells its caller what was inside. ResetEmptyData covers
 * the bowl again and drops the reward. An empty mGoodInfo means a bowl with nothing under it.
 */
#include "screens/daily/WanItem.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/SetShown.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsReward.h"

const engine::FieldTable& WanItem::Fields() {
    using engine::Field;
    using W = WanItem;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mGoodItemBtn", &W::mGoodItemBtn), Field("mWanBtn", &W::mWanBtn), Field("mAdObj", &W::mAdObj),
         Field("mGoodsReward", &W::mGoodsReward), Field("mIndexTxt", &W::mIndexTxt),
         Field("mSkeletonG", &W::mSkeletonG), Field("mOpenBeforeGoodItemTran", &W::mOpenBeforeGoodItemTran),
         Field("mOpenAfterGoodItemTran", &W::mOpenAfterGoodItemTran),
         engine::Handler("ButtonClick", &W::ButtonClick)});
    return table;
}

void WanItem::Init(const std::optional<GoodsInfo>& goodsInfo, int index, std::function<void(int)> callBack) {
    mGoodInfo = goodsInfo;
    mCallBack = std::move(callBack);
    mIndex = index;
    ScreenLook::SetText(mIndexTxt, std::to_string(index));
    ShowAdObj(false);
    GoodsReward* reward = mGoodsReward.Get();
    if (reward) reward->GetGameObject()->SetActive(mGoodInfo.has_value());
    // An empty bowl stops here with its reward object hidden; the buttons and the animation keep
    // their present state.
    if (!mGoodInfo) return;
    if (reward) reward->Init(*mGoodInfo, true);
    SetShown(mGoodItemBtn, true);
    SetShown(mWanBtn, true);
    SetSkeletonState("guan");
}

void WanItem::SetSkeletonState(const std::string& state) {
    mSkeletonState = state;
    if (engine::SkeletonAnimation* bowl = mSkeletonG.Get()) bowl->GetState().SetAnimation(0, state, false);
}

// The reward sits in the hidden holder while covered and in the visible one once shown.
void WanItem::IsShowReward(bool isShow) {
    GoodsReward* reward = mGoodsReward.Get();
    engine::GameObject* holder = (isShow ? mOpenAfterGoodItemTran : mOpenBeforeGoodItemTran).Get();
    if (reward && holder) reward->GetGameObject()->SetParent(holder);
}

// Leaves exactly one of the two buttons visible, whereas Init with a reward and ResetEmptyData
// show both.
void WanItem::ShowWarClick(bool wanCanClick) {
    SetShown(mWanBtn, wanCanClick);
    SetShown(mGoodItemBtn, !wanCanClick);
}

void WanItem::ShowAdObj(bool isShow) {
    SetShown(mAdObj, isShow);
}

void WanItem::OpenRewardSkeletonG(std::function<void(const std::optional<GoodsInfo>&)> callBack) {
    ShowAdObj(false);
    // The animation must start before GetCurrent below, because the completion callback is hung on
    // the track entry that this call creates.
    SetSkeletonState(mGoodInfo ? "xuanzhong" : "meizhong");
    engine::Handle<WanItem> self(this);
    // The reveal runs on its own delay and does not wait for the animation to end.
    StartSchedulerOnce(
        [self] {
            if (WanItem* bowl = self.Get()) bowl->IsShowReward(true);
        },
        kRevealDelay);
    engine::SkeletonAnimation* bowl = mSkeletonG.Get();
    engine::TrackEntryPtr entry = bowl ? bowl->GetState().GetCurrent(0) : nullptr;
    // With no animation to wait for, the caller is answered at once, so its flow still goes on.
    if (!entry) {
        if (callBack) callBack(mGoodInfo);
        return;
    }
    entry->onComplete = [self, callBack](engine::TrackEntry&) {
        WanItem* item = self.Get();
        if (item && callBack) callBack(item->mGoodInfo);
    };
}

void WanItem::ResetEmptyData() {
    IsShowReward(false);
    mGoodInfo.reset();
    SetSkeletonState("guan");
    ShowAdObj(false);
    SetShown(mGoodItemBtn, true);
    SetShown(mWanBtn, true);
}

void WanItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    if (mCallBack) mCallBack(mIndex);
}
