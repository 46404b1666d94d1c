/*
 * Shows one species as a cell and turns a tap into the action that fits its state. Init binds the
 * cell to a species and its callbacks, and Refresh redraws it from the model. ShowBench then sets
 * mDoSpecimentType from the bench holding the species and keeps a timer while a run is going.
 * ButtonClick relies on that state to open the start card, offer to skip the wait or collect.
 * After a start or a collection the cell refreshes itself first and then tells its owner which
 * bench changed.
 */
#include "screens/mantis/MantisSpecimenItem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/mantis/MantisSpecimentSuccessDialog.h"
#include "screens/mantis/ProductionStageItem.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisSpecimenItem::Fields() {
    using engine::Field;
    using S = MantisSpecimenItem;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mAllObj", &S::mAllObj), Field("mNameTxt", &S::mNameTxt),
         Field("mMantisUIRoot", &S::mMantisUIRoot), Field("mNoHaveSpecimenObj", &S::mNoHaveSpecimenObj),
         Field("mHaveSpecimentObj", &S::mHaveSpecimentObj),
         Field("mHaveSpecimentCountTxt", &S::mHaveSpecimentCountTxt), Field("mFillImg", &S::mFillImg),
         Field("mSpecimentFinishedObj", &S::mSpecimentFinishedObj),
         Field("mDoingSpecimentObj", &S::mDoingSpecimentObj),
         Field("mDoingSpecimentDownTimeTxt", &S::mDoingSpecimentDownTimeTxt),
         Field("mDoSpecimentFinishedObj", &S::mDoSpecimentFinishedObj),
         engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

void MantisSpecimenItem::Init(const std::string& mantisID, BenchCallBack startCallBack,
                              BenchCallBack endCallBack) {
    mMantisID = mantisID;
    const bool shown = !mantisID.empty();
    SetShown(mAllObj, shown);
    // Cells are reused from grade to grade, so a cell that turns empty must drop the timer of its
    // former species.
    if (!shown) return StopTimer();
    mStartSpecimentCallBack = std::move(startCallBack);
    mEndSpecimentCallBack = std::move(endCallBack);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisID);
    // An unknown id leaves before Refresh, so the cell's state and timer are not updated.
    if (!species) {
        Log::Error("不存在的" + mantisID);
        return;
    }
    ScreenLook::SetText(mNameTxt, species->Name);
    if (MantisUIRoot* root = mMantisUIRoot.Get()) root->SetMantisSpecimentParts(mantisID, -1);
    Refresh();
}

void MantisSpecimenItem::Refresh() {
    if (MantisUIRoot* root = mMantisUIRoot.Get()) root->SetMantisSpecimentLightOrMark(mMantisID);
    const UserModel& model = UserModel::Instance();
    mIsHaveSpeciment = ScreenLook::IsCollected(mMantisID);
    // A species not collected yet shows only the hint. The timer goes too, as there is no
    // countdown to draw.
    if (!mIsHaveSpeciment) {
        StopTimer();
        SetShown(mNoHaveSpecimenObj, true);
        SetShown(mHaveSpecimentObj, false);
        SetShown(mSpecimentFinishedObj, false);
        return;
    }
    const auto parts = model.mSpecimenInfos.find(mMantisID);
    // The number of entries recorded for the species is the number of parts made; no record counts
    // as 0. Two parts give "2/3" and a fill of about 0.67.
    const int made = parts == model.mSpecimenInfos.end() ? 0 : static_cast<int>(parts->second.size());
    ScreenLook::SetText(mHaveSpecimentCountTxt,
                            std::to_string(made) + "/" + std::to_string(mAllMantisTypeCount));
    if (engine::Image* fill = mFillImg.Get())
        fill->SetFillAmount(static_cast<float>(made) / static_cast<float>(mAllMantisTypeCount));
    SetShown(mHaveSpecimentObj, true);
    SetShown(mNoHaveSpecimenObj, false);
    // An all-made species still shows the count 3/3 and can be made again.
    SetShown(mSpecimentFinishedObj, false);
    ShowBench();
}

// Searches the model on every call instead of keeping the pointer, because the benches change
// while the cell lives.
const SpecimenSlotInfo* MantisSpecimenItem::Bench() const {
    for (const auto& [index, slot] : UserModel::Instance().mSpecimentSlotInfos)
        if (slot.mantisID == mMantisID) return &slot;
    return nullptr;
}

int MantisSpecimenItem::BenchIndex() const {
    const SpecimenSlotInfo* slot = Bench();
    // 0 means no bench; real benches are numbered from 1.
    return slot ? slot->slotIndex : 0;
}

void MantisSpecimenItem::ShowBench() {
    const SpecimenSlotInfo* slot = Bench();
    if (!slot) {
        StopTimer();
        // Without a bench the state must return to None, or the next tap would still try to skip a
        // wait or collect.
        mDoSpecimentType = DoSpecimentType::None;
        SetShown(mDoingSpecimentObj, false);
        SetShown(mDoSpecimentFinishedObj, false);
        return;
    }
    if (slot->statue != SpecimenSlotStatue::Use) {
        Log::Error("??????");
        return;
    }
    // Refresh may run many times for one cell, so the old timer is removed before another can
    // start; otherwise they would pile up.
    StopTimer();
    // Draws at once instead of waiting for the first tick, and sets the state that the next line
    // tests: a finished run needs no timer.
    ShowTime();
    if (mDoSpecimentType != DoSpecimentType::Doing) return;
    engine::Handle<MantisSpecimenItem> self(this);
    mSchedulerUid = StartScheduler(
        [self] {
            if (MantisSpecimenItem* cell = self.Get()) cell->ShowTime();
        },
        1.0f, -1);
}

void MantisSpecimenItem::ShowTime() {
    const SpecimenSlotInfo* slot = Bench();
    // The time left is only read here, not counted down. When it reaches 0 the next tick swaps the
    // countdown for the finished mark and a tap then collects.
    const bool running = slot && slot->downTime > 0;
    mDoSpecimentType = running ? DoSpecimentType::Doing : DoSpecimentType::Finished;
    if (running) ScreenLook::SetText(mDoingSpecimentDownTimeTxt, Utils::GetTimeHMS(slot->downTime));
    SetShown(mDoingSpecimentObj, running);
    SetShown(mDoSpecimentFinishedObj, !running);
}

void MantisSpecimenItem::StopTimer() {
    RemoveScheduler(mSchedulerUid);
    // Back to the initial value, so a removed timer's id is not used a second time.
    mSchedulerUid = -1;
}

void MantisSpecimenItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // This test comes first because mDoSpecimentType is set only for collected species.
    if (!mIsHaveSpeciment) return GameUi::AddTipDialog("解锁对应图鉴后可制作该标本");
    switch (mDoSpecimentType) {
        case DoSpecimentType::None:
            return OpenDoing();
        case DoSpecimentType::Doing:
            return ProductionStageItem::OfferSkipWait(BenchIndex());
        case DoSpecimentType::Finished:
            break;
    }
    // Taken before the claim, which frees the bench: afterwards BenchIndex would no longer find
    // it, and the owner could not redraw the right one.
    const int bench = BenchIndex();
    engine::Handle<MantisSpecimenItem> self(this);
    MantisSpecimentSuccessDialog::Collect(bench, mMantisID, [self, bench] {
        MantisSpecimenItem* cell = self.Get();
        if (!cell) return;
        cell->Refresh();
        if (cell->mEndSpecimentCallBack) cell->mEndSpecimentCallBack(bench);
    });
}

void MantisSpecimenItem::OpenDoing() {
    engine::Handle<MantisSpecimenItem> self(this);
    // Declared as std::function so that its type is the one the start card asks for when it reads
    // "callBack".
    const std::function<void()> callBack = [self] {
        MantisSpecimenItem* cell = self.Get();
        if (!cell) return;
        cell->Refresh();
        // Here the bench is looked up afterwards, since it holds the species only once the run has
        // started.
        if (cell->mStartSpecimentCallBack) cell->mStartSpecimentCallBack(cell->BenchIndex());
    };
    GameUi::CreateDialog(Constant::MantisSpecimenDoingDialog,
                         std::make_shared<DialogParameters>(DialogParameters{
                             {"mantisID", mMantisID}, {"haveGetAll", false}, {"callBack", callBack}}));
}
