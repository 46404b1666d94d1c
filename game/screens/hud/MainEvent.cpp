/*
 * Polls the user model's waiting training events on a repeating check, writes their number on the
 * button and decides when the event dialog opens. The tap, the delayed answer to a message and the
 * periodic check all go through OpenEventDialog, which may refuse. An open that goes ahead records
 * the number of waiting events, and the check compares later counts with that record.
 */
#include "screens/hud/MainEvent.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/MessageManager.h"
#include "guide/GuideManager.h"
#include "model/GameUi.h"
#include "model/UserModel.h"

namespace {

int PendingEvents() {
    return static_cast<int>(UserModel::Instance().mTrainEventInfos.size());
}

bool GuideStepRuns() {
    GuideManager* guide = GuideManager::Instance();
    return guide && guide->mCurGuide;
}

}  // namespace

const engine::FieldTable& MainEvent::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mEventNum", &MainEvent::mEventNum), Field("root", &MainEvent::root),
                               Field("mAutioOpenEventCD", &MainEvent::mAutioOpenEventCD),
                               engine::Handler("ButtonClick", &MainEvent::ButtonClick)});
    return table;
}

void MainEvent::Start() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT, this);
    StartSchedulerOnce(
        [this] {
            OpenEventDialog();
            Init();
            StartScheduler([this] { Init(); }, kCheckTime, -1);
        },
        kFirstCheckTime);
}

void MainEvent::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
}

void MainEvent::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    // OpenEventDialog gives up while a dialog is up, so the short delay leaves a closing one time
    // to go.
    if (route == Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT)
        StartSchedulerOnce([this] { OpenEventDialog(); }, kReopenTime);
}

void MainEvent::ButtonClick(const std::string& /*parameter*/) {
    PlayClickSound();
    OpenEventDialog();
}

void MainEvent::Init() {
    const int pending = PendingEvents();
    if (engine::Text* count = mEventNum.Get()) count->text = std::to_string(pending);
    if (engine::GameObject* shown = root.Get()) shown->SetActive(pending > 0);
    // The countdown drops on every check, even during a guide step, because the decrement is
    // evaluated first. It starts at 1, so the first check passes; once set to the default 120, the
    // next 119 checks stop here and the 120th goes on.
    if (--mEventCD > 0 || GuideStepRuns()) return;
    if (pending <= mOldEventCount) return;
    OpenEventDialog();
    mEventCD = mAutioOpenEventCD;
}

void MainEvent::OpenEventDialog() {
    const UserModel& model = UserModel::Instance();
    if (model.mTrainEventInfos.empty() || GuideStepRuns()) return;
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs || dialogs->IsDialogExist() || dialogs->IsDialogExist(Constant::EventDialog)) return;
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["eventUid"] = model.mTrainEventInfos.begin()->first;
    GameUi::CreateDialog(Constant::EventDialog, parameters);
    mOldEventCount = PendingEvents();
}
