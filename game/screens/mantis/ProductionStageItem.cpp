/*
 * Draws one specimen bench from its slot in UserModel and handles its two buttons. RefreshUI is
 * the entry: it picks one state object from the slot's state and time left, then starts a
 * scheduler whose ticks run ShowTime until the next RefreshUI removes it. The bench keeps no copy
 * of the slot and looks it up by mIndex for each redraw, so mIndex must be set first. Collecting
 * goes through MantisSpecimentSuccessDialog and comes back to RefreshUI and mCallBack.
 */
#include "screens/mantis/ProductionStageItem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "screens/mantis/MantisSpecimentSuccessDialog.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& ProductionStageItem::Fields() {
    using engine::Field;
    using S = ProductionStageItem;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mIndex", &S::mIndex), Field("mEmptyObj", &S::mEmptyObj),
         Field("mDoingSpecimentObj", &S::mDoingSpecimentObj), Field("mFinishedObj", &S::mFinishedObj),
         Field("mAdUnlockObj", &S::mAdUnlockObj), Field("mAdFinisheObj", &S::mAdFinisheObj),
         Field("mDownTimeTxt", &S::mDownTimeTxt), engine::Handler("ButtonClick", &S::ButtonClick),
         engine::Handler("ADBtnClick", &S::ADBtnClick)});
    return table;
}

const SpecimenSlotInfo* ProductionStageItem::Slot() const {
    const auto& slots = UserModel::Instance().mSpecimentSlotInfos;
    const auto it = slots.find(mIndex);
    return it == slots.end() ? nullptr : &it->second;
}

// The match is by address, so shown must be one of this bench's own five handles; a copy of one
// would hide them all.
void ProductionStageItem::ShowOnly(const engine::Handle<engine::GameObject>& shown) {
    for (const auto* object : {&mEmptyObj, &mDoingSpecimentObj, &mFinishedObj, &mAdUnlockObj, &mAdFinisheObj})
        SetShown(*object, object == &shown);
}

void ProductionStageItem::RefreshUI() {
    // The old countdown goes first: the free and locked states return early and would otherwise
    // leave it ticking over their display.
    RemoveScheduler(mSchedulerUid);
    mSchedulerUid = -1;
    const SpecimenSlotInfo* slot = Slot();
    if (!slot || slot->statue == SpecimenSlotStatue::Free) return ShowOnly(mEmptyObj);
    if (slot->statue == SpecimenSlotStatue::Lock) return ShowOnly(mAdUnlockObj);
    ShowOnly(slot->downTime > 0 ? mDoingSpecimentObj : mFinishedObj);
    // ShowOnly has just hidden the skip-wait button; ShowTime brings it back while time is left.
    ShowTime();
    StartCountdown();
}

void ProductionStageItem::StartCountdown() {
    engine::Handle<ProductionStageItem> self(this);
    mSchedulerUid = StartScheduler(
        [self] {
            if (ProductionStageItem* bench = self.Get()) bench->ShowTime();
        },
        1.0f, -1);
}

// The countdown and the skip-wait button while time is left; at 0 the finished state.
void ProductionStageItem::ShowTime() {
    const SpecimenSlotInfo* slot = Slot();
    if (!slot) return;
    ScreenLook::SetText(mDownTimeTxt, Utils::GetTimeHMS(slot->downTime));
    const bool running = slot->downTime > 0;
    SetShown(mAdFinisheObj, running);
    if (running) return;
    // A countdown that reaches 0 between two refreshes changes the display here, without another
    // RefreshUI.
    SetShown(mDoingSpecimentObj, false);
    SetShown(mFinishedObj, true);
}

void ProductionStageItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    const SpecimenSlotInfo* slot = Slot();
    if (!slot) return;
    engine::Handle<ProductionStageItem> self(this);
    // Copied out of the model's slot, because the callback needs the species even if collecting
    // has changed the slot by then.
    const std::string species = slot->mantisID;
    MantisSpecimentSuccessDialog::Collect(mIndex, species, [self, species] {
        ProductionStageItem* bench = self.Get();
        if (!bench) return;
        bench->RefreshUI();
        if (bench->mCallBack) bench->mCallBack(species);
    });
}

void ProductionStageItem::ADBtnClick(const std::string& /*name*/) {
    const SpecimenSlotInfo* slot = Slot();
    if (!slot || slot->statue != SpecimenSlotStatue::Use || slot->downTime == 0) return;
    OfferSkipWait(mIndex);
}

void ProductionStageItem::OfferSkipWait(int slotIndex) {
    // With a limit of 5, a count of 4 still gets the ad prompt and a count of 5 gets the tip.
    if (UserModel::Instance().mADSpecimenCount >=
        StaticDataInterface::Configs.GetIntDataById("ADSpecimenCount"))
        return GameUi::AddTipDialog("今日跳过等待时长广告次数已用完");
    GameUi::CreateDialog(Constant::CommonAdPopDialog,
                         std::make_shared<DialogParameters>(DialogParameters{{"slotIndex", slotIndex}}));
}
