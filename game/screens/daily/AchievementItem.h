#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/ModelTypes.h"
#include "tables/StaticTask.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GoodsItem;

// One achievement row: its group's current task with the description, progress, reward cell and
// the go or claim button; a claim moves the row on to the group's next task.
class AchievementItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Init(const Static_Task_t& task, std::function<void()> toFinishCallBack,
              std::function<void()> getRewardCallBack);
    void RefreshUI();
    void ButtonClick(const std::string& name);

    // The model's status of a task; Pending when the model does not list it.
    static TaskStatus StatusOf(const std::string& taskID);

    engine::Handle<engine::Text> mTaskDes, PassNum;
    engine::Handle<GoodsItem> mGoodsItem;
    engine::Handle<engine::GameObject> mFillAmountRT, mToFinishButton, mGetRewardButton, mFinishObject;
    float mMaxFillWidth = 0;
    std::optional<Static_Task_t> mTaskData;
    std::function<void()> mToFinishCallBack, mGetRewardCallBack;

  private:
    void ShowProgress(TaskStatus status);
    void ShowReward();
    void GetReward();
    void ToFinish();
};
