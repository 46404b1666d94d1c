/*
 * Runs the egg screen: it shows an egg's parents, countdown and price, and lets the player skip
 * the wait, hatch the egg or throw it away. The egg lives either in a scene nest or in the store,
 * and mEggSourceType with mBreedingSlotIndex says which; LiveEgg and the server calls depend on
 * that pair. The dialog also keeps its own copy of the egg for drawing. A hatch locks the buttons,
 * plays the opening animation and then leads through a chain of dialogs that carries its data in a
 * shared HatchOutcome, so the chain can outlive this screen.
 */
#include "screens/egg/CocoonBreakDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/UnityHelper.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/egg/BreedItemUI.h"
#include "screens/egg/EggDialogSlide.h"
#include "screens/egg/OpenEggSkeleGCtr.h"
#include "screens/kit/ScreenLook.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kBreakingTip = "虫茧孵化中";

// Two records count as the same mantis when these four fields agree; differences in other fields
// go unnoticed.
bool SameMantis(const MantisBaseInfo& a, const MantisBaseInfo& b) {
    return a.uid == b.uid && a.ID == b.ID && a.extraZiZhi == b.extraZiZhi && a.starQuality == b.starQuality;
}

}  // namespace

const engine::FieldTable& CocoonBreakDialog::Fields() {
    using engine::Field;
    using D = CocoonBreakDialog;
    // Built once, on the first call, from the base dialog's table plus this dialog's own entries.
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mPropSkipCountTxt", &D::mPropSkipCountTxt),
                               Field("mFreeSkipObj", &D::mFreeSkipObj),
                               Field("mBGObj", &D::mBGObj),
                               Field("mDownObj", &D::mDownObj),
                               Field("mOpenEggSkeleGCtr", &D::mOpenEggSkeleGCtr),
                               Field("mYuJiZhizi", &D::mYuJiZhizi),
                               Field("mStableBreedObj", &D::mStableBreedObj),
                               Field("mNoStableBreedObj", &D::mNoStableBreedObj),
                               Field("mWaitTimeAdsObj", &D::mWaitTimeAdsObj),
                               Field("mContentTran", &D::mContentTran),
                               Field("mFatherMantis", &D::mFatherMantis),
                               Field("mMotherMantis", &D::mMotherMantis),
                               Field("mEggIconImg", &D::mEggIconImg),
                               Field("mWaitTimeAllObj", &D::mWaitTimeAllObj),
                               Field("mDownTimeFillRect", &D::mDownTimeFillRect),
                               Field("mDownTimeTxt", &D::mDownTimeTxt),
                               Field("mGoldTxt", &D::mGoldTxt),
                               Field("mBreedLabelBgImg", &D::mBreedLabelBgImg),
                               Field("mBroodingObj", &D::mBroodingObj),
                               Field("mMaxDownTimeFillWidth", &D::mMaxDownTimeFillWidth),
                               engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

// All parameters are read before Init, which draws from them. One that was not passed leaves its
// member at the default, and a missing eggInfo gives the empty screen.
void CocoonBreakDialog::Start() {
    MessageManager& bus = MessageManager::Instance();
    bus.AddListener(Constant::MSG_NOTIFY_REFRESH_BREEDGOLD, this);
    bus.AddListener(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE, this);
    EggDialogSlide::In(mSequeue, mContentTran.Get());
    if (const auto source = GetParameter<EggSourceType>("eggSourceType")) mEggSourceType = *source;
    mMantisEggInfo = GetParameter<MantisEggInfo>("eggInfo");
    if (const auto callBack = GetParameter<std::function<void(int)>>("callBack")) mBreedCallBack = *callBack;
    if (const auto slot = GetParameter<int>("slotIndex")) mBreedingSlotIndex = *slot;
    mFreeTime = StaticDataInterface::Configs.GetFloatDataById("FreeSkipTime");
    Init();
}

void CocoonBreakDialog::OnDestroy() {
    EggDialogSlide::Kill(mSequeue);
    // The listeners were registered with this object's pointer, so they have to go before the
    // object does.
    MessageManager::Instance().RemoveListenerAll(this);
    BaseDialog::OnDestroy();
}

// Runs at the start and again from ReBind after the egg has moved to the store, so it must be able
// to draw over an earlier state.
void CocoonBreakDialog::Init() {
    if (!mMantisEggInfo) {
        SetShown(mWaitTimeAllObj, false);
        SetShown(mBroodingObj, false);
        if (BreedItemUI* father = mFatherMantis.Get()) father->InitNull(0, BreedItemUI::kFather);
        if (BreedItemUI* mother = mMotherMantis.Get()) mother->InitNull(0, BreedItemUI::kMother);
        RefreshPrice();
        return;
    }
    const MantisEggInfo& egg = *mMantisEggInfo;
    if (BreedItemUI* father = mFatherMantis.Get()) father->Init(&egg.mantisInfo1, BreedItemUI::kFather);
    if (BreedItemUI* mother = mMotherMantis.Get()) mother->Init(&egg.mantisInfo2, BreedItemUI::kMother);
    mEggQuality = egg.quality;
    ScreenLook::SetSprite(mEggIconImg, ScreenLook::Numbered(kEggPicture, mEggQuality));
    const auto* species1 = StaticDataInterface::MantisType.GetMantisType(egg.mantisInfo1.ID);
    const auto* species2 = StaticDataInterface::MantisType.GetMantisType(egg.mantisInfo2.ID);
    // Species are compared by name and not by ID, so two IDs that share a name still count as a
    // match. If either species is missing from the table, the result is false.
    mIsWenDingBreed = species1 && species2 && species1->Name == species2->Name;
    // Only the extra part of each parent's value is averaged: 10 and 15 give 12.5.
    mAverageZhizhi = (egg.mantisInfo1.extraZiZhi + egg.mantisInfo2.extraZiZhi) * 0.5f;
    const float base = GameFunction::GetMantisAllZiZhi(egg.childMantisInfo);
    const std::vector<float> range = GameFunction::GetBreedZiZhiRange(egg.childMantisInfo);
    // Both bounds are offsets added to the child's base value: a base of 80 with a range of -5 to
    // 10 shows as 75-90. A bound that is missing counts as 0.
    const float low = range.size() > 0 ? range[0] : 0, high = range.size() > 1 ? range[1] : 0;
    ScreenLook::SetText(mYuJiZhizi,
                            ScreenLook::Whole(base + low) + "-" + ScreenLook::Whole(base + high));
    RefreshPrice();
    ShowCountdown(egg);
}

// Chooses between the waiting and the ready view, and starts the timer only for an egg that still
// has time left.
void CocoonBreakDialog::ShowCountdown(const MantisEggInfo& egg) {
    const bool over = egg.downTime <= 0;
    SetShown(mWaitTimeAllObj, !over);
    SetShown(mBroodingObj, over);
    if (over) return;
    ShowSkipCost(egg.downTime);
    // Without a table row the total time is unknown, so the countdown does not start; the skip
    // cost drawn above stays as it is.
    if (!StaticDataInterface::ManTisEgg.GetMantisEgg(mEggQuality)) {
        Log::Error("表中不存在" + std::to_string(mEggQuality) + "的蛋");
        return;
    }
    // Draws once right away, so the text and the bar are right before the first tick.
    RefreshCountdown();
    // Drops the timer of an earlier run, so a repeated Init does not leave two of them ticking.
    RemoveScheduler(mRefreshTimer);
    mRefreshTimer = StartScheduler([this] { RefreshCountdown(); }, kRefreshTime, -1);
}

// Writes held and needed props as a pair, such as "3/5", coloured by whether they suffice. When
// the remaining time is no more than mFreeTime, the free button replaces the whole prop group:
// with 60 free, 45 left is free and 75 left costs props.
void CocoonBreakDialog::ShowSkipCost(int32_t downTime) {
    mNeedPropCount = GameFunction::GetSkipBreedEggDownTimePropCount(downTime);
    const auto& props = UserModel::Instance().mProps;
    // Looked up with find, so a prop the player has never held counts as 0 and no entry is added
    // to the model.
    const auto held = props.find(Constant::SkipEggDownTime_ID);
    const int64_t count = held == props.end() ? 0 : held->second;
    ScreenLook::SetText(mPropSkipCountTxt, std::to_string(count) + "/" + std::to_string(mNeedPropCount));
    ScreenLook::SetTextColor(mPropSkipCountTxt, ScreenLook::CostColor(count >= mNeedPropCount));
    const bool free = mFreeTime >= static_cast<float>(downTime);
    if (engine::Text* countText = mPropSkipCountTxt.Get())
        if (engine::GameObject* group = countText->GetGameObject()->GetParent()) group->SetActive(!free);
    SetShown(mFreeSkipObj, free);
}

// Runs on each tick and takes the time from the model's egg, since nothing here counts the seconds
// down. After it has seen the end once, later ticks change nothing.
void CocoonBreakDialog::RefreshCountdown() {
    if (mSeenCountdownOver) return;
    const MantisEggInfo* egg = LiveEgg();
    // The egg has left its place, for example after being moved or removed, so the timer stops and
    // the last view stays.
    if (!egg) {
        RemoveScheduler(mRefreshTimer);
        mRefreshTimer = -1;
        return;
    }
    const Static_MantisEgg_t* row = StaticDataInterface::ManTisEgg.GetMantisEgg(mEggQuality);
    const int32_t downTime = egg->downTime;
    // Keeps the dialog's own copy in step with the model.
    if (mMantisEggInfo) mMantisEggInfo->downTime = downTime;
    ScreenLook::SetText(mDownTimeTxt, Utils::GetTimeMS(downTime));
    if (engine::GameObject* bar = mDownTimeFillRect.Get(); bar && row && row->EggTime > 0) {
        // The bar shrinks with the time left: 30 of 120 seconds at a full width of 400 gives 100.
        // The casts avoid integer division, and the minimum keeps the bar within its frame if more
        // time is left than the table states.
        const float width = static_cast<float>(mMaxDownTimeFillWidth) * static_cast<float>(downTime) /
                            static_cast<float>(row->EggTime);
        engine::RectTransform::Of(bar)->sizeDelta.x =
            std::min(static_cast<float>(mMaxDownTimeFillWidth), width);
    }
    const bool over = downTime <= 0;
    // The prop cost depends on the time left, so it is worked out again on each tick until the
    // end.
    if (!over) ShowSkipCost(downTime);
    SetShown(mWaitTimeAllObj, !over);
    SetShown(mBroodingObj, over);
    mSeenCountdownOver = over;
}

// Also runs when the breed gold message arrives, so the colour and the button picture follow the
// player's gold. With no egg the price is 0.
void CocoonBreakDialog::RefreshPrice() {
    const int64_t price = mMantisEggInfo ? mMantisEggInfo->openPrice : 0;
    ScreenLook::SetText(mGoldTxt, mMantisEggInfo ? GameFunction::GetScienceNumber(price) : "0");
    // The price is passed as a negative amount because it would be spent.
    const bool enough = ApiHelper::PropsIsEnough(Constant::Gold_ID, -price, false);
    ScreenLook::SetTextColor(mGoldTxt, ScreenLook::CostColor(enough));
    if (mBreedLabelBgImg.Get())
        UnityHelper::UpdateSprite(enough ? kOpenButton : kOpenButtonShort, mBreedLabelBgImg, false);
}

// The store is a list addressed by position, so the index is checked against both ends; the nests
// are a map keyed by slot. The result points into the model, so fetch it anew for each use.
const MantisEggInfo* CocoonBreakDialog::LiveEgg() const {
    UserModel& model = UserModel::Instance();
    if (mEggSourceType == EggSourceType::Warehouse) {
        if (mBreedingSlotIndex < 0 ||
            static_cast<size_t>(mBreedingSlotIndex) >= model.mWareHouseEggInfos.size())
            return nullptr;
        return &model.mWareHouseEggInfos[static_cast<size_t>(mBreedingSlotIndex)];
    }
    const auto it = model.mMantisEggInfos.find(mBreedingSlotIndex);
    return it == model.mMantisEggInfos.end() ? nullptr : &it->second;
}

// Compares the slot, the child and both parents in order. Time left and price are left out,
// because they may differ between the two records of one egg.
bool CocoonBreakDialog::IsSameEgg(const MantisEggInfo& other) const {
    if (!mMantisEggInfo) return false;
    const MantisEggInfo& mine = *mMantisEggInfo;
    return mine.slotIndex == other.slotIndex && SameMantis(mine.childMantisInfo, other.childMantisInfo) &&
           SameMantis(mine.mantisInfo1, other.mantisInfo1) && SameMantis(mine.mantisInfo2, other.mantisInfo2);
}

void CocoonBreakDialog::MessageCallbackHandler(const std::string& route, const std::any& msg) {
    if (route == Constant::MSG_NOTIFY_REFRESH_BREEDGOLD) return RefreshPrice();
    if (route != Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE) return;
    // The pointer form of any_cast gives null for a message of another type instead of throwing,
    // so such a message is ignored.
    if (const int* index = std::any_cast<int>(&msg)) ReBind(*index);
}

// The model reports the store index of whichever egg it moved; only this dialog's own finished
// nest egg makes it follow into the store.
void CocoonBreakDialog::ReBind(int storeIndex) {
    // The move is followed once at most, and a dialog opened from the store has no move to follow.
    if (mEggSourceType != EggSourceType::Scene || mIsIndexChanged) return;
    const auto& store = UserModel::Instance().mWareHouseEggInfos;
    if (storeIndex < 0 || static_cast<size_t>(storeIndex) >= store.size()) return;
    const MantisEggInfo& entry = store[static_cast<size_t>(storeIndex)];
    if (entry.downTime > 0 || !IsSameEgg(entry)) return;
    // Index, copy and source change together before Init, so that drawing and every later button
    // act on the store entry. The opener's callback also receives the store index from now on.
    mBreedingSlotIndex = storeIndex;
    mMantisEggInfo = entry;
    mIsIndexChanged = true;
    mEggSourceType = EggSourceType::Warehouse;
    Init();
}

void CocoonBreakDialog::ButtonClick(const std::string& name) {
    ScreenLook::PlayClick();
    // While the egg is opening, every button answers with a tip, so a second hatch or a close
    // cannot cut into the animation.
    if (!mIsCanClose) return GameUi::AddTipDialog(kBreakingTip);
    if (name == "AdSkipClick") return AdSkipClick();
    if (name == "BroodClick") return BroodClick();
    if (name == "CloseClick") return SlideOutAndClose();
    if (name == "ThrowEgg") return ThrowEgg();
    if (name == "StableBreedMsg") GameUi::CreateDialog(Constant::StableBreedMsgDialog);
}

void CocoonBreakDialog::AdSkipClick() {
    // Copied out, so the ad callback needs nothing from the dialog and still works after it has
    // closed.
    const int index = mBreedingSlotIndex;
    // A nest egg sends its skip request directly, while a store egg sends it from the reward ad's
    // callback.
    if (mEggSourceType == EggSourceType::Scene) {
        ApiHelper::ClearMantisEggDownTime(index, [](int code) {
            if (code == 0) GameUi::AddTipDialog("成功跳过时间");
        });
        return;
    }
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Breeding_SkipTime,
                               [index] { ApiHelper::ClearWareHorseMantisEggDownTime(index); });
}

// One reply handler serves both sources. It drops a failed code, and also a reply that arrives
// after the dialog is gone.
void CocoonBreakDialog::BroodClick() {
    engine::Handle<CocoonBreakDialog> self(this);
    auto answer = [self](int code, const BreedEggResultInfo& result) {
        if (CocoonBreakDialog* dialog = self.Get(); dialog && code == 0) dialog->ShowEggResult(result);
    };
    if (mEggSourceType == EggSourceType::Warehouse)
        return ApiHelper::OpenWareHorseMantisEgg(mBreedingSlotIndex, answer);
    ApiHelper::OpenMantisEgg(mBreedingSlotIndex, answer);
}

void CocoonBreakDialog::ThrowEgg() {
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    engine::Handle<CocoonBreakDialog> self(this);
    // The source and the slot are read when the player confirms, not when the question opens, so
    // an egg that moved to the store in between is still addressed by its new place.
    dialogs->AddPopDialog("是否遗弃虫卵", [self] {
        CocoonBreakDialog* dialog = self.Get();
        if (!dialog) return;
        // A second asynchronous step, so the dialog is looked up again here: it may have closed
        // while the request was under way. On failure the egg stays and the screen stays open.
        auto thrown = [self](int code) {
            CocoonBreakDialog* d = self.Get();
            if (!d || code != 0) return;
            GameUi::AddTipDialog("成功丢弃虫卵");
            d->CallBreedCallBack();
            d->SlideOutAndClose();
        };
        if (dialog->mEggSourceType == EggSourceType::Warehouse)
            return ApiHelper::BreakWareHorsemantisEgg(dialog->mBreedingSlotIndex, thrown);
        ApiHelper::BreakGenerateEgg(dialog->mBreedingSlotIndex, thrown);
    });
}

void CocoonBreakDialog::CallBreedCallBack() const {
    if (mBreedCallBack) mBreedCallBack(mBreedingSlotIndex);
}

// The opener is told first, so it can redraw while the animation plays. The result then goes into
// a shared object together with the two values taken from the parents, because the later dialogs
// need them after this one has closed.
void CocoonBreakDialog::ShowEggResult(const BreedEggResultInfo& result) {
    CallBreedCallBack();
    auto outcome = std::make_shared<HatchOutcome>(HatchOutcome{result, mIsWenDingBreed, mAverageZhizhi});
    SetShown(mEggIconImg, false);
    // Locks the buttons until Revealed unlocks them.
    mIsCanClose = false;
    engine::Handle<CocoonBreakDialog> self(this);
    OpenEggSkeleGCtr* anim = mOpenEggSkeleGCtr.Get();
    if (!anim) return;
    // The first callback goes on to the reward dialogs, the second closes this screen.
    anim->PlayAnim(
        mEggQuality,
        [self, outcome] {
            if (CocoonBreakDialog* dialog = self.Get()) dialog->Revealed(outcome);
        },
        [self] {
            if (CocoonBreakDialog* dialog = self.Get()) dialog->SlideOutAndClose();
        });
}

void CocoonBreakDialog::Revealed(std::shared_ptr<const HatchOutcome> outcome) {
    SetShown(mBGObj, false);
    SetShown(mDownObj, false);
    mIsCanClose = true;
    // A result whose first reward holds no mantis ends the chain here.
    if (outcome->result.rewards.empty() || !outcome->result.rewards.front().mantisInfo) return;
    const MantisBaseInfo& child = *outcome->result.rewards.front().mantisInfo;
    const auto& seen = UserModel::Instance().mSampleMantisTypeShows;
    // A species on the model's shown list goes straight to the reward dialog; a new one gets its
    // introduction first, which goes on to RewardStep through its callback.
    if (std::find(seen.begin(), seen.end(), child.ID) != seen.end()) return RewardStep(outcome);
    // The callback is wrapped explicitly, so that the stored value is a std::function and not the
    // lambda's own type.
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["mantisUid"] = child.uid;
    (*parameters)["callBack"] = std::function<void()>([outcome] { RewardStep(outcome); });
    GameUi::CreateDialog(Constant::NewGetMantisDialog, parameters);
}

// A dialog already sliding out ignores further closing, so it is destroyed once.
void CocoonBreakDialog::SlideOutAndClose() {
    if (mIsSlidingOut) return;
    mIsSlidingOut = true;
    engine::Handle<CocoonBreakDialog> self(this);
    EggDialogSlide::Out(mSequeue, mContentTran.Get(), [self] {
        if (CocoonBreakDialog* dialog = self.Get()) ScreenLook::Close(dialog);
    });
}

// Needs no dialog object, only the shared outcome, so it can run after the egg screen has closed.
// Its own callback leads on to BonusStep.
void CocoonBreakDialog::RewardStep(const std::shared_ptr<const HatchOutcome>& outcome) {
    if (outcome->result.rewards.empty()) return;
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["mantisInfo"] = outcome->result.rewards.front();
    (*parameters)["isBreed"] = true;
    (*parameters)["isWenDingBreed"] = outcome->isWenDingBreed;
    (*parameters)["aveagerZhizi"] = outcome->averageZhizhi;
    (*parameters)["callBack"] = std::function<void()>([outcome] { BonusStep(outcome); });
    GameUi::CreateDialog(Constant::ShowRewardMantisDialog, parameters, [](bool) {
        DialogManager* dialogs = DialogManager::Instance();
        // By the time this runs the egg screen may already have slid out, so it is reordered only
        // if it still exists.
        if (dialogs && dialogs->IsDialogExist(Constant::CocoonBreakDialog))
            dialogs->SetParentLast(Constant::CocoonBreakDialog);
    });
    GameUi::PlaySound(kCatchSound, false, 1);
}

// Last step of the chain: the twin, variation and formula types open the ad tip, and any other
// type ends here.
void CocoonBreakDialog::BonusStep(const std::shared_ptr<const HatchOutcome>& outcome) {
    const AdTipType type = outcome->result.adType;
    if (type != AdTipType::Twin && type != AdTipType::Variation && type != AdTipType::Formula) return;
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["adTipType"] = type;
    (*parameters)["callBack"] = std::function<void()>([outcome] {
        // The extra mantis is added only when the ad tip calls back, not when it opens. An empty
        // result means nothing was added, so no reward is shown.
        const std::optional<GoodsInfo> added =
            ApiHelper::AddMyMantis(outcome->result.doubleEggMantisInfo, MantisPlace::Breed);
        if (!added) return;
        // OpenRewardDialog takes a list, so the single reward is wrapped in one.
        const GoodsList goods{*added};
        GameFunction::OpenRewardDialog(&goods);
    });
    GameUi::CreateDialog(Constant::AdTipOpenDialog, parameters);
}
