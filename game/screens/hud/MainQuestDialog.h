#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct Static_Task_t;

// The main task's dialog: its text, rewards and progress, and either the way to the task or the
// claim of its reward, after which it shows the next task.
class MainQuestDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parment);
    void GMButtonClick(const std::string& param);
    void Init();

    engine::Handle<engine::Text> _QuestDes, _QuestProgress;
    engine::Handle<engine::GameObject> _Progress;
    engine::Handle<engine::GameObject> _ReceiveButton, _GoButton;
    // The template of a reward cell (it carries a GoodsItem).
    std::string _PropPrefab;
    engine::Handle<engine::GameObject> _PrfabParent;
    const Static_Task_t* _Task = nullptr;
    std::vector<engine::Handle<engine::GameObject>> _PropList;

  private:
    void ClearRewards();
    void ShowRewards(const Static_Task_t& task);
    void Receive();

    // The bar's full width as the template sets it; every refresh measures from it.
    float mProgressFull = 0;
};
