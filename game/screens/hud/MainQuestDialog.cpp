/*
 * Shows the current main task with its rewards and offers one action according to its status. Init
 * is the single redraw: it looks the task up again by the model's task id, so after a claim the
 * same call shows whatever task the model then names, or closes the dialog when there is none.
 * _Task and the reward cells in _PropList belong to the latest redraw.
 */
#include "screens/hud/MainQuestDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/GameSettings.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MainQuestDialog::Fields() {
    using engine::Field;
    using D = MainQuestDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("_QuestDes", &D::_QuestDes), Field("_QuestProgress", &D::_QuestProgress),
         Field("_Progress", &D::_Progress), Field("_ReceiveButton", &D::_ReceiveButton),
         Field("_GoButton", &D::_GoButton), Field("_PropPrefab", &D::_PropPrefab),
         Field("_PrfabParent", &D::_PrfabParent), engine::Handler("ButtonClick", &D::ButtonClick),
         engine::Handler("GMButtonClick", &D::GMButtonClick)});
    return table;
}

void MainQuestDialog::Start() {
    if (engine::GameObject* bar = _Progress.Get())
        mProgressFull = engine::RectTransform::Of(bar)->sizeDelta.x;
    Init();
}

void MainQuestDialog::ButtonClick(const std::string& parment) {
    PlayClickSound();
    if (parment == "close") return Close();
    if (parment == "Receive") return Receive();
    if (parment != "Go" || !_Task) return;
    // The dialog may be gone by the time the jump calls back, so the lambda holds a handle and
    // asks it again instead of keeping this.
    engine::Handle<MainQuestDialog> self(this);
    ScreenLook::JumpThen(_Task->ID, [self] {
        if (MainQuestDialog* dialog = self.Get()) dialog->Close();
    });
}

void MainQuestDialog::Receive() {
    engine::Handle<MainQuestDialog> self(this);
    ApiHelper::ReceiveGuideTaskReward([self](int code, const GoodsList* goods) {
        // A non-zero code leaves the dialog as it was. On success the reward dialog opens even if
        // this one has been destroyed meanwhile; only the redraw needs it.
        if (code != 0) return;
        GameFunction::OpenRewardDialog(goods);
        if (MainQuestDialog* dialog = self.Get()) dialog->Init();
    });
}

void MainQuestDialog::GMButtonClick(const std::string& /*param*/) {
    if (!GameSettings::Instance().GM_TOOL_ENBALE || !_Task) return;
    GameFunction::ExecTaskEvent(static_cast<TaskType>(_Task->TaskType), 10, -1);
    GameUi::AddTipDialog("完成一次任务，仅GM版本有");
    Init();
}

void MainQuestDialog::Init() {
    // Init also runs after a claim and after the GM step, and without this the old cells would
    // stay beside the new ones.
    ClearRewards();
    const UserModel& model = UserModel::Instance();
    _Task = StaticDataInterface::Task.GetTask(model.mMainTaskID);
    if (!_Task) return Close();
    if (engine::Text* des = _QuestDes.Get()) des->text = StaticDataInterface::Task.GetDiscription(_Task->ID);
    ShowRewards(*_Task);
    const int64_t done = std::min<int64_t>(model.mMainTaskTimes, _Task->CompleteNumber);
    if (engine::Text* progress = _QuestProgress.Get())
        progress->text = ScreenLook::Progress(done, _Task->CompleteNumber);
    ScreenLook::SetBar(_Progress, mProgressFull, static_cast<float>(done),
                      static_cast<float>(_Task->CompleteNumber));
    // In a status other than these two, both buttons are hidden.
    SetShown(_ReceiveButton, model.mMainTaskStatus == TaskStatus::Completed);
    SetShown(_GoButton, model.mMainTaskStatus == TaskStatus::Pending);
}

void MainQuestDialog::ClearRewards() {
    for (const auto& cell : _PropList)
        if (cell) engine::World::Instance().Destroy(cell.Get());
    _PropList.clear();
}

void MainQuestDialog::ShowRewards(const Static_Task_t& task) {
    const std::vector<std::string> ids = Utils::ParseStrings(task.RewardIDs, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(task.RewardCount, ';');
    for (size_t i = 0; i < ids.size(); ++i) {
        // Ids and counts are paired by position. With three ids and the counts 5;2 the third id
        // gets 0 instead of a read past the end.
        const int64_t count = i < counts.size() ? counts[i] : 0;
        const std::optional<GoodsList> goods = GameFunction::GetGoodsInfo(GoodsType::Props, ids[i], count);
        if (!goods || goods->empty()) continue;
        engine::GameObject* cell = engine::Template::Instantiate(_PropPrefab, _PrfabParent.Get()).root;
        if (!cell) continue;
        // The cell is recorded before its GoodsItem is looked up, so ClearRewards removes it even
        // when it carries none.
        _PropList.emplace_back(cell);
        if (GoodsItem* item = cell->GetComponent<GoodsItem>()) item->Init(goods->front(), true);
    }
}
