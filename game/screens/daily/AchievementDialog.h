#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
}
struct Static_Task_t;

// The achievements: one row per task group with the group's current task, claimable ones first.
class AchievementDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void CloseButtonClick(const std::string& name);

    // The task shown for each group, in the model's order: the first one not yet claimed, or the
    // group's last task once all are.
    static engine::OrderedMap<int, const Static_Task_t*> ChooseTasks();
    // The chosen tasks claimable first, then pending, then claimed, each in the order chosen.
    static std::vector<const Static_Task_t*> SortedTasks(
        const engine::OrderedMap<int, const Static_Task_t*>& chosen);

    std::string mAchievementItem;  // the row's template key
    engine::Handle<engine::GameObject> mConteneTransform;
    engine::OrderedMap<int, const Static_Task_t*> mTaskDatas;

  private:
    void ToFinishCallBack();
    std::function<void()> CallBack() const;
};
