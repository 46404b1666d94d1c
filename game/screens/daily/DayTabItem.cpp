/*
 * Runs one day tab of the challenge. Init stores the click callback, collects the day's tasks from
 * UserModel and sets lock, highlight and red dot; later broadcasts only recompute the dot from the
 * tasks collected then. A click does not change the highlight itself but reports the day to the
 * callback. mDayId must be right before Init, as the lock, the task list and the sprites all
 * depend on it.
 */
#include "screens/daily/DayTabItem.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& DayTabItem::Fields() {
    using engine::Field;
    using D = DayTabItem;
    static const engine::FieldTable table({Field("mDayId", &D::mDayId), Field("mDayIconImg", &D::mDayIconImg),
                                           Field("mBgImg", &D::mBgImg), Field("mLockObj", &D::mLockObj),
                                           Field("mRedObj", &D::mRedObj),
                                           engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

int DayTabItem::GetTaskDay(const std::string& taskID) {
    const std::vector<std::string> fields = Utils::ParseStrings(taskID, '_');
    // For an id like a_b_305 the third field is 305 and the day is 305 / 100 = 3; a field of 99
    // gives 0.
    if (fields.size() < 3) return 0;
    char* end = nullptr;
    const long number = std::strtol(fields[2].c_str(), &end, 10);
    // On an empty field strtol leaves end at the terminator, so the empty check is needed besides
    // the one for trailing characters as in 305x.
    if (fields[2].empty() || *end != '\0') return 0;
    return static_cast<int>(number / 100);
}

void DayTabItem::Start() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK, this);
}

void DayTabItem::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
}

void DayTabItem::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK) RefreshRed();
}

bool DayTabItem::IsLocked() const {
    return mDayId > UserModel::Instance().mChallengeTaskDayIndex;
}

void DayTabItem::Init(std::function<void(int)> action) {
    mCallBack = std::move(action);
    SetShown(mLockObj, IsLocked());
    // Clearing first lets Init run again without doubling the tasks; a locked day keeps an empty
    // list.
    mSevenDayTaskDatas.clear();
    if (!IsLocked())
        for (const auto& [id, info] : UserModel::Instance().mAllChallengeTaskInfos)
            if (GetTaskDay(id) == mDayId)
                if (const Static_Task_t* task = StaticDataInterface::Task.GetTask(id))
                    mSevenDayTaskDatas.push_back(task);
    SetChoose(mDayId == UserModel::Instance().mChallengeTaskDayIndex);
    RefreshRed();
}

void DayTabItem::SetChoose(bool isChoose) {
    const std::string day =
        std::string(kRes) + (isChoose ? "txt_richang_tianshuxuan" : "txt_richang_tianshu");
    ScreenLook::SetSprite(mDayIconImg, ScreenLook::Numbered(day.c_str(), mDayId));
    const std::string bg = std::string(kRes) + "img_richang_qiye";
    ScreenLook::SetSprite(mBgImg, ScreenLook::Numbered(bg.c_str(), isChoose ? 1 : 2));
}

void DayTabItem::RefreshRed() {
    bool red = false;
    const auto& infos = UserModel::Instance().mAllChallengeTaskInfos;
    if (!IsLocked())
        for (const Static_Task_t* task : mSevenDayTaskDatas) {
            // The collected pointers lead to static task data, so the status is looked up afresh
            // by id; an id the model no longer lists does not light the dot.
            const auto it = infos.find(task->ID);
            red = red || (it != infos.end() && it->second.taskStatus == TaskStatus::Completed);
        }
    SetShown(mRedObj, red);
}

void DayTabItem::ButtonClick(const std::string& /*name*/) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("Sound/UI_ClickTab.mp3", true, 1);
    if (IsLocked()) return GameUi::AddTipDialog("未解锁");
    if (mCallBack) mCallBack(mDayId);
}
