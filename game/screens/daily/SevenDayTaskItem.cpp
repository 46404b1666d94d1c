/*
 * Shows one challenge task in a reusable row and handles its buttons. Init stores the callbacks
 * and a copy of the table row, then RefreshUI reads the live progress from UserModel and picks
 * which of the three state objects is visible. A claim goes out through ApiHelper, and its reply
 * redraws the row and then tells the owner through the callback given to Init. The other button
 * jumps to where the task is done and passes along the owner's other callback.
 */
#include "screens/daily/SevenDayTaskItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& SevenDayTaskItem::Fields() {
    using engine::Field;
    using S = SevenDayTaskItem;
    static const engine::FieldTable table(
        {Field("mDesTxt", &S::mDesTxt), Field("mCountTxt", &S::mCountTxt),
         Field("mFillRectTran", &S::mFillRectTran), Field("mMaxFillWidth", &S::mMaxFillWidth),
         Field("mGoodItems", &S::mGoodItems), Field("mToFinishObj", &S::mToFinishObj),
         Field("mGetRewardObj", &S::mGetRewardObj), Field("mFinishedObj", &S::mFinishedObj),
         engine::Handler("ButtonClick", &S::ButtonClick),
         engine::Handler("GMButtonClick", &S::GMButtonClick)});
    return table;
}

void SevenDayTaskItem::Init(const std::string& taskID, std::function<void()> toFinishCallBack,
                            std::function<void()> getRewardCallBack) {
    // Rows are reused for other tasks, so both callbacks are replaced on each Init.
    mToFinishCallBack = std::move(toFinishCallBack);
    mGetRewardCallBack = std::move(getRewardCallBack);
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(taskID);
    if (!task) return GameUi::AddTipDialog("不存在的" + taskID);
    // Kept as a copy, which the button handlers and RefreshUI use after Init has returned.
    static_Task_T = *task;
    const auto& infos = UserModel::Instance().mAllChallengeTaskInfos;
    if (!infos.contains(taskID)) return Log::Error("UserModel挑战不存在" + taskID);
    ScreenLook::SetText(mDesTxt, StaticDataInterface::Task.GetDiscription(taskID));
    RefreshUI();
}

// The count never shows past the target; a target of 0 draws an empty bar.
void SevenDayTaskItem::RefreshUI() {
    // RefreshUI is public and may run before a successful Init, when there is no task to draw.
    if (!static_Task_T) return;
    const auto& infos = UserModel::Instance().mAllChallengeTaskInfos;
    const auto it = infos.find(static_Task_T->ID);
    if (it == infos.end()) return;
    mTaskInfo = it->second;
    const int target = static_Task_T->CompleteNumber;
    // With 7 times done and a target of 5 this gives 5, so both the text and the bar stop at the
    // target.
    const int shown = std::min(mTaskInfo->times, target);
    ScreenLook::SetText(mCountTxt, ScreenLook::Progress(shown, target));
    ScreenLook::SetBar(mFillRectTran, mMaxFillWidth, static_cast<float>(shown), static_cast<float>(target));
    ShowRewards();
    // The three objects test the same status for different values, so at most one of them is
    // shown.
    SetShown(mFinishedObj, mTaskInfo->taskStatus == TaskStatus::Received);
    SetShown(mToFinishObj, mTaskInfo->taskStatus == TaskStatus::Pending);
    SetShown(mGetRewardObj, mTaskInfo->taskStatus == TaskStatus::Completed);
}

// Needs static_Task_T to be set, which RefreshUI checks first. The table keeps types, ids and
// counts as three lists split by semicolons, matched by position.
void SevenDayTaskItem::ShowRewards() {
    const std::vector<int32_t> types = Utils::ParseIntStrings(static_Task_T->GoodsType, ';');
    const std::vector<std::string> ids = Utils::ParseStrings(static_Task_T->RewardIDs, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(static_Task_T->RewardCount, ';');
    // counts[i] is read below for each id, so the two lists must be equally long. On a mismatch
    // the cells are left as they were.
    if (ids.size() != counts.size()) return Log::Error("奖励ID个数与数量不匹配");
    for (size_t i = 0; i < mGoodItems.size(); ++i) {
        GoodsItem* cell = mGoodItems[i].Get();
        if (!cell) continue;
        // Cells past the last reward are hidden, as a reused row may have shown more rewards
        // before. Rewards beyond the cells are not drawn.
        cell->GetGameObject()->SetActive(i < ids.size());
        if (i >= ids.size()) continue;
        GoodsInfo goods;
        goods.ID = ids[i];
        goods.count = counts[i];
        // The type list may be shorter than the ids: with 2 ids and 1 type, the second reward gets
        // type 0.
        goods.type = static_cast<GoodsType>(i < types.size() ? types[i] : 0);
        cell->Init(goods, true);
    }
}

void SevenDayTaskItem::ButtonClick(const std::string& param) {
    ScreenLook::PlayClick();
    if (!static_Task_T) return;
    if (param == "GetReward") return GetReward();
    if (param == "ToFinished") ScreenLook::JumpThen(static_Task_T->ID, mToFinishCallBack);
}

void SevenDayTaskItem::GetReward() {
    // The reply may come after the row is destroyed, so the callback holds a Handle and looks it
    // up then.
    engine::Handle<SevenDayTaskItem> self(this);
    ApiHelper::ReceiveChallengeTaskReward(static_Task_T->ID, [self](int code, const GoodsList*) {
        if (code != ApiHelper::kDone) return;
        // Sent before the row is looked up, so the tab's red dot is told of the claim even when
        // the row is gone.
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK);
        SevenDayTaskItem* item = self.Get();
        if (!item) return;
        // RefreshUI reads the status from UserModel again, so the button changes here only if the
        // model already holds the new state.
        item->RefreshUI();
        if (item->mGetRewardCallBack) item->mGetRewardCallBack();
    });
}

void SevenDayTaskItem::GMButtonClick(const std::string& /*name*/) {
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    GameUi::AddTipDialog("GM完成一次任务");
    if (!static_Task_T) return;
    // The event is raised by task type and not by this task's ID; the redraw after it picks up
    // whatever progress the model then holds.
    GameFunction::ExecTaskEvent(static_cast<TaskType>(static_Task_T->TaskType), 1, -1);
    RefreshUI();
}
