/*
 * Fills a dialog with one day's challenge tasks and a row of point milestones, both read from
 * UserModel and the static tables. Start copies the milestone rows, creates a pool of hidden task
 * rows and hooks up the day tabs; after that a tab press leads to RefreshTaskItems, which hands
 * pooled rows to the chosen day's tasks. Each row gets two callbacks, one that closes the dialog
 * and one that redraws the milestones after a claim. The callbacks hold a Handle to the dialog, so
 * they do nothing once it is gone.
 */
#include "screens/daily/SevenDayTaskDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "model/UserModel.h"
#include "screens/daily/DayTabItem.h"
#include "screens/daily/SevenDayTaskItem.h"
#include "screens/daily/SevenRewardItem.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& SevenDayTaskDialog::Fields() {
    using engine::Field;
    using S = SevenDayTaskDialog;
    // Built once, on the first call, and extends the base dialog's table so that the inherited
    // fields stay bound too.
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mDayTabItems", &S::mDayTabItems), Field("mFillRectTran", &S::mFillRectTran),
         Field("mMaxFillWidth", &S::mMaxFillWidth), Field("mCurProcessTxt", &S::mCurProcessTxt),
         Field("mSevenRewardItems", &S::mSevenRewardItems),
         Field("mTaskItemPrefabObj", &S::mTaskItemPrefabObj), Field("mContentTran", &S::mContentTran),
         Field("mGenerateCount", &S::mGenerateCount), engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

void SevenDayTaskDialog::Start() {
    // The rows follow the order of the round's reward map, and RefreshRewardItems later pairs them
    // with cells by position. An id without a table row is skipped, so it leaves no gap.
    mSevenDayTaskRewardDatas.clear();
    for (const auto& [id, received] : UserModel::Instance().mChallengeTaskRoundRewards)
        if (const Static_SevenDayTaskReward_t* row =
                StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(id))
            mSevenDayTaskRewardDatas.push_back(*row);
    mCurChooseDay = UserModel::Instance().mChallengeTaskDayIndex;
    // Rows made ahead start inactive, because FreeTaskItem takes inactive to mean unused.
    for (int i = 0; i < mGenerateCount; ++i)
        if (SevenDayTaskItem* item = CreateTaskItem()) item->GetGameObject()->SetActive(false);
    // The tabs keep this callback, so it captures a Handle and not a bare this pointer.
    engine::Handle<SevenDayTaskDialog> self(this);
    for (const auto& tab : mDayTabItems)
        if (DayTabItem* t = tab.Get())
            t->Init([self](int day) {
                if (SevenDayTaskDialog* dialog = self.Get()) dialog->RefreshTaskItems(day);
            });
    RefreshTaskItems(mCurChooseDay);
    RefreshRewardItems();
}

// Returns null when the template gives no root or the root lacks the component; in both cases
// nothing joins the pool.
SevenDayTaskItem* SevenDayTaskDialog::CreateTaskItem() {
    engine::GameObject* row = engine::Template::Instantiate(mTaskItemPrefabObj, mContentTran.Get()).root;
    SevenDayTaskItem* item = row ? row->GetComponent<SevenDayTaskItem>() : nullptr;
    if (item) mSevenDayTaskItems.emplace_back(item);
    return item;
}

// Reuses the first inactive row and grows the pool when all are in use. The caller must activate
// the row before asking again, or it would get the same one twice.
SevenDayTaskItem* SevenDayTaskDialog::FreeTaskItem() {
    for (const auto& handle : mSevenDayTaskItems)
        if (SevenDayTaskItem* item = handle.Get(); item && !item->GetGameObject()->IsActiveSelf())
            return item;
    return CreateTaskItem();
}

DayTabItem* SevenDayTaskDialog::Tab(int day) const {
    for (const auto& tab : mDayTabItems)
        if (tab && tab->mDayId == day) return tab.Get();
    return nullptr;
}

void SevenDayTaskDialog::RefreshTaskItems(int chooseDay) {
    // The old tab is found through mCurChooseDay, so it must be switched off before that field
    // changes. Choosing the current day again turns its tab off and then on.
    if (DayTabItem* previous = Tab(mCurChooseDay)) previous->SetChoose(false);
    mCurChooseDay = chooseDay;
    if (DayTabItem* chosen = Tab(chooseDay)) chosen->SetChoose(true);
    // Hiding the rows returns them all to the pool before the new day's tasks are dealt out.
    for (const auto& item : mSevenDayTaskItems)
        if (item) item->GetGameObject()->SetActive(false);
    engine::Handle<SevenDayTaskDialog> self(this);
    const auto close = [self] {
        if (SevenDayTaskDialog* dialog = self.Get()) ScreenLook::Close(dialog);
    };
    const auto refresh = [self] {
        if (SevenDayTaskDialog* dialog = self.Get()) dialog->RefreshRewardItems();
    };
    const auto& infos = UserModel::Instance().mAllChallengeTaskInfos;
    // One pass over the tasks for each status gives the display order without sorting. If tasks A,
    // B and C are Pending, Received and Completed, the rows come out as C, A, B.
    for (TaskStatus status : {TaskStatus::Completed, TaskStatus::Pending, TaskStatus::Received})
        for (const auto& [id, info] : infos) {
            if (info.taskStatus != status || DayTabItem::GetTaskDay(id) != chooseDay) continue;
            SevenDayTaskItem* item = FreeTaskItem();
            // Without a row for this task the later ones could not be shown either, so filling
            // stops here.
            if (!item) return;
            item->GetGameObject()->SetActive(true);
            // Pool order need not match the order wanted on screen, so each filled row moves to
            // the end of its parent. With 6 children that is index 5.
            item->GetGameObject()->SetSiblingIndex(
                static_cast<int>(item->GetGameObject()->GetParent()->GetChildCount()) - 1);
            item->Init(id, close, refresh);
        }
}

// The bar is full once the points reach the last milestone; a table without milestones draws it
// empty. Milestones beyond the dialog's cells are left out.
void SevenDayTaskDialog::RefreshRewardItems() {
    const int maxPoint = StaticDataInterface::SevenDayTaskReward.GetMaxPoint();
    // Capped so that the text agrees with a full bar: 130 points held against a last milestone of
    // 100 show as 100.
    const int64_t points = std::min<int64_t>(SevenRewardItem::HeldPoints(), maxPoint);
    ScreenLook::SetBar(mFillRectTran, mMaxFillWidth, static_cast<float>(points), static_cast<float>(maxPoint));
    ScreenLook::SetText(mCurProcessTxt, std::to_string(points));
    if (mSevenDayTaskRewardDatas.size() > mSevenRewardItems.size())
        Log::Error("七日挑战奖励比格子多：" + std::to_string(mSevenDayTaskRewardDatas.size()));
    // Stops at the shorter of the two lists, so a cell without a milestone is not touched.
    for (size_t i = 0; i < mSevenRewardItems.size() && i < mSevenDayTaskRewardDatas.size(); ++i)
        if (SevenRewardItem* cell = mSevenRewardItems[i].Get()) cell->Init(mSevenDayTaskRewardDatas[i].Id);
}

void SevenDayTaskDialog::ButtonClick(const std::string& param) {
    ScreenLook::PlayClick();
    if (param == "Close") ScreenLook::Close(this);
}
