#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "tables/StaticSevenDayTaskReward.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class DayTabItem;
class SevenDayTaskItem;
class SevenRewardItem;

// The seven-day challenge: day tabs, the chosen day's tasks (claimable first), the point bar and
// the round's milestones.
class SevenDayTaskDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& param);
    void RefreshTaskItems(int chooseDay);
    void RefreshRewardItems();

    std::vector<engine::Handle<DayTabItem>> mDayTabItems;
    engine::Handle<engine::GameObject> mFillRectTran;
    float mMaxFillWidth = 399;
    engine::Handle<engine::Text> mCurProcessTxt;
    std::vector<engine::Handle<SevenRewardItem>> mSevenRewardItems;
    std::vector<Static_SevenDayTaskReward_t> mSevenDayTaskRewardDatas;
    std::string mTaskItemPrefabObj;  // the task row's template key
    engine::Handle<engine::GameObject> mContentTran;
    std::vector<engine::Handle<SevenDayTaskItem>> mSevenDayTaskItems;
    int mGenerateCount = 6;
    int mCurChooseDay = 1;

  private:
    SevenDayTaskItem* CreateTaskItem();
    SevenDayTaskItem* FreeTaskItem();
    DayTabItem* Tab(int day) const;
};
