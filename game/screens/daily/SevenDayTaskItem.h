/*
 * Declares the row component that SevenDayTaskDialog pools and fills through Init, which must
 * succeed once before the buttons have a task to act on.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/TaskInfo.h"
#include "tables/StaticTask.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GoodsItem;

// One task row of the seven-day challenge: description, progress, rewards and the go, claim or
// done button.
class SevenDayTaskItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(const std::string& taskID, std::function<void()> toFinishCallBack,
              std::function<void()> getRewardCallBack);
    void RefreshUI();
    void ButtonClick(const std::string& param);
    void GMButtonClick(const std::string& name);

    engine::Handle<engine::Text> mDesTxt, mCountTxt;
    engine::Handle<engine::GameObject> mFillRectTran;
    float mMaxFillWidth = 228;
    std::vector<engine::Handle<GoodsItem>> mGoodItems;
    engine::Handle<engine::GameObject> mToFinishObj, mGetRewardObj, mFinishedObj;
    // A snapshot taken by RefreshUI, not a live view: changes in UserModel show up after the next
    // refresh.
    std::optional<TaskInfo> mTaskInfo;
    // Empty until Init finds the task in the table; the handlers test it before use.
    std::optional<Static_Task_t> static_Task_T;
    // Supplied by the owner; the first goes along with the jump to the task, the second runs after
    // a successful claim.
    std::function<void()> mToFinishCallBack, mGetRewardCallBack;

  private:
    void ShowRewards();
    void GetReward();
};
