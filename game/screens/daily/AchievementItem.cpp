/*
 * Drives one achievement row from a task given by its owner. Init keeps a copy of the task and
 * both callbacks, then RefreshUI redraws the row from that copy and the live status in UserModel.
 * A claim goes to ApiHelper, whose reply swaps in the group's next task and redraws the same row.
 * Init has to come first: until a task is set, RefreshUI returns at once and a click only makes
 * its sound.
 */
#include "screens/daily/AchievementItem.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& AchievementItem::Fields() {
    using engine::Field;
    using A = AchievementItem;
    static const engine::FieldTable table(
        {Field("mTaskDes", &A::mTaskDes), Field("mGoodsItem", &A::mGoodsItem),
         Field("mFillAmountRT", &A::mFillAmountRT), Field("PassNum", &A::PassNum),
         Field("mToFinishButton", &A::mToFinishButton), Field("mGetRewardButton", &A::mGetRewardButton),
         Field("mFinishObject", &A::mFinishObject), engine::Handler("ButtonClick", &A::ButtonClick)});
    return table;
}

TaskStatus AchievementItem::StatusOf(const std::string& taskID) {
    const auto& infos = UserModel::Instance().mAchievementInfos;
    const auto it = infos.find(taskID);
    return it == infos.end() ? TaskStatus::Pending : it->second.taskStatus;
}

void AchievementItem::Init(const Static_Task_t& task, std::function<void()> toFinishCallBack,
                           std::function<void()> getRewardCallBack) {
    // The full width is read before RefreshUI, because drawing the progress resizes this same bar.
    if (engine::GameObject* bar = mFillAmountRT.Get())
        mMaxFillWidth = engine::RectTransform::Of(bar)->sizeDelta.x;
    mTaskData = task;
    mToFinishCallBack = std::move(toFinishCallBack);
    mGetRewardCallBack = std::move(getRewardCallBack);
    RefreshUI();
}

void AchievementItem::RefreshUI() {
    if (!mTaskData) return;
    const TaskStatus status = StatusOf(mTaskData->ID);
    ScreenLook::SetText(mTaskDes, StaticDataInterface::Task.GetDiscription(mTaskData->ID));
    ShowProgress(status);
    ShowReward();
    // The three controls exclude each other, as each is tied to a different status.
    SetShown(mToFinishButton, status == TaskStatus::Pending);
    SetShown(mGetRewardButton, status == TaskStatus::Completed);
    SetShown(mFinishObject, status == TaskStatus::Received);
}

// The bar is empty for a target of 0 and never wider than its back.
void AchievementItem::ShowProgress(TaskStatus status) {
    const int target = mTaskData->CompleteNumber;
    // A Completed or Received task reports its target as the count, whatever the model holds, and
    // passes 1 of 1 to the bar so that it is full even for a target of 0. An open task at 5 of 20
    // passes 5 and 20.
    const bool done = status == TaskStatus::Completed || status == TaskStatus::Received;
    const auto& infos = UserModel::Instance().mAchievementInfos;
    const auto it = infos.find(mTaskData->ID);
    const int times = done ? target : (it == infos.end() ? 0 : it->second.times);
    ScreenLook::SetText(PassNum, ScreenLook::Progress(times, target));
    ScreenLook::SetBar(mFillAmountRT, mMaxFillWidth, done ? 1.0f : static_cast<float>(times),
                      done ? 1.0f : static_cast<float>(target));
}

void AchievementItem::ShowReward() {
    GoodsItem* cell = mGoodsItem.Get();
    if (!cell) return;
    GoodsInfo goods;
    goods.ID = mTaskData->RewardIDs;
    // Text that does not start with a number parses to 0, here and for the type below, without an
    // error.
    goods.count = std::strtoll(mTaskData->RewardCount.c_str(), nullptr, 10);
    goods.type = static_cast<GoodsType>(std::atoi(mTaskData->GoodsType.c_str()));
    cell->Init(goods, true);
}

void AchievementItem::ButtonClick(const std::string& name) {
    ScreenLook::PlayClick();
    if (!mTaskData) return;
    if (name == "getReward") return GetReward();
    if (name == "toFinish") ToFinish();
}

void AchievementItem::GetReward() {
    // The reply may come after the row is destroyed, so the callback holds a handle instead of
    // this.
    engine::Handle<AchievementItem> self(this);
    ApiHelper::ReceiveAchievementReward(mTaskData->ID, [self](int code, const GoodsList*) {
        AchievementItem* item = self.Get();
        if (code != ApiHelper::kDone || !item) return;
        // When the group has no next task, the row keeps the claimed one and redraws it with its
        // current status.
        if (const Static_Task_t* next =
                StaticDataInterface::Task.GetNextTaskByGroup(item->mTaskData->ID, item->mTaskData->TaskGroup))
            item->mTaskData = *next;
        item->RefreshUI();
        if (item->mGetRewardCallBack) item->mGetRewardCallBack();
    });
}

void AchievementItem::ToFinish() {
    ScreenLook::JumpThen(mTaskData->ID, mToFinishCallBack);
}
