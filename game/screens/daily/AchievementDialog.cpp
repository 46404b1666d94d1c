/*
 * Builds the achievement list once, when the dialog starts. ChooseTasks reduces the model's
 * achievements to one task per group, SortedTasks orders them by status, and Start makes a row for
 * each. The rows are not rebuilt here after a claim. The "callBack" parameter runs on both ways
 * out, after the close when a row has made its jump and before it on the close button.
 */
#include "screens/daily/AchievementDialog.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "model/UserModel.h"
#include "screens/daily/AchievementItem.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& AchievementDialog::Fields() {
    using engine::Field;
    using A = AchievementDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mAchievementItem", &A::mAchievementItem), Field("mConteneTransform", &A::mConteneTransform),
         engine::Handler("CloseButtonClick", &A::CloseButtonClick)});
    return table;
}

engine::OrderedMap<int, const Static_Task_t*> AchievementDialog::ChooseTasks() {
    engine::OrderedMap<int, const Static_Task_t*> chosen;
    for (const auto& [id, info] : UserModel::Instance().mAchievementInfos) {
        const Static_Task_t* task = StaticDataInterface::Task.GetTask(id);
        // The first task accepted for a group wins, which makes the order of mAchievementInfos
        // matter. Ids without a table row are skipped.
        if (!task || chosen.contains(task->TaskGroup)) continue;
        const Static_Task_t* next = StaticDataInterface::Task.GetNextTaskByGroup(task->ID, task->TaskGroup);
        // A claimed task is passed over unless the table names it as its own successor, which
        // marks the end of the group. With task 1 claimed, 2 completed and 3 pending, 1 is
        // skipped, 2 is chosen, and 3 is ignored because the group is filled.
        if (info.taskStatus != TaskStatus::Received || next == task)
            chosen.try_emplace(task->TaskGroup, task);
    }
    return chosen;
}

std::vector<const Static_Task_t*> AchievementDialog::SortedTasks(
    const engine::OrderedMap<int, const Static_Task_t*>& chosen) {
    std::vector<const Static_Task_t*> sorted;
    // One pass per status keeps the chosen order within each status, with no sort needed. A task
    // whose status is none of these three would get no row.
    for (TaskStatus status : {TaskStatus::Completed, TaskStatus::Pending, TaskStatus::Received})
        for (const auto& [group, task] : chosen)
            if (AchievementItem::StatusOf(task->ID) == status) sorted.push_back(task);
    return sorted;
}

void AchievementDialog::Start() {
    mTaskDatas = ChooseTasks();
    engine::GameObject* parent = mConteneTransform.Get();
    if (!parent) return;
    engine::Handle<AchievementDialog> self(this);
    // The rows hold this callback, so it goes through a Handle and does nothing if the dialog is
    // already gone.
    const std::function<void()> toFinish = [self] {
        if (AchievementDialog* dialog = self.Get()) dialog->ToFinishCallBack();
    };
    for (const Static_Task_t* task : SortedTasks(mTaskDatas)) {
        engine::GameObject* row = engine::Template::Instantiate(mAchievementItem, parent).root;
        if (AchievementItem* item = row ? row->GetComponent<AchievementItem>() : nullptr)
            item->Init(*task, toFinish, [] {});
    }
}

// Gives an empty function when the parameter is missing, so callers test it before the call.
std::function<void()> AchievementDialog::CallBack() const {
    return GetParameter<std::function<void()>>("callBack").value_or(nullptr);
}

// The jump has been made: the list closes and the caller learns of it.
void AchievementDialog::ToFinishCallBack() {
    ScreenLook::PlayClick();
    // The callback is fetched before the close, so running it afterwards does not need the
    // dialog's parameters.
    const std::function<void()> callBack = CallBack();
    ScreenLook::Close(this);
    if (callBack) callBack();
}

void AchievementDialog::CloseButtonClick(const std::string& /*name*/) {
    if (const std::function<void()> callBack = CallBack()) callBack();
    ScreenLook::Close(this);
    ScreenLook::PlayClick();
}
