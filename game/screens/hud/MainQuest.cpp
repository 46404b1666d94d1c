/*
 * Mirrors the main task from the user model into a small panel and runs an idle timer beside it.
 * Init redraws the panel from the model, at Start and again on a refresh message, and leaves
 * mIsContainTask for the timer to read. Update compares nowTime with lasterTime, the moment of the
 * last touch, and once the gap is long enough MayShowHint decides whether the hand may appear.
 */
#include "screens/hud/MainQuest.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/MessageManager.h"
#include "guide/GuideManager.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MainQuest::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {
                                  Field("_QuestDes", &MainQuest::_QuestDes),
                                  Field("_QuestNum", &MainQuest::_QuestNum),
                                  Field("_Progress", &MainQuest::_Progress),
                                  Field("_Complete", &MainQuest::_Complete),
                                  Field("mGuideAnimator", &MainQuest::mGuideAnimator),
                                  Field("maxTimeOffset", &MainQuest::maxTimeOffset),
                                  engine::Handler("ButtonClick", &MainQuest::ButtonClick),
                              });
    return table;
}

void MainQuest::Start() {
    // The width has to be taken before Init runs, since Init sizes the bar from it; measured
    // later, it could be an already shortened width.
    if (engine::GameObject* bar = _Progress.Get()) _ProgressX = engine::RectTransform::Of(bar)->sizeDelta.x;
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK, this);
    Init();
    // Idle time counts from here. Left at 0, lasterTime would make the whole running time so far
    // look idle.
    lasterTime = nowTime = engine::Time::time;
}

void MainQuest::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    BaseDialog::OnDestroy();
}

void MainQuest::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_NOTIFY_REFRESH_MAIN_TASK) Init();
}

void MainQuest::ButtonClick(const std::string& /*param*/) {
    GameUi::CreateDialog(Constant::MainQuestDialog);
}

void MainQuest::Init() {
    const UserModel& model = UserModel::Instance();
    const Static_Task_t* task = StaticDataInterface::Task.GetTask(model.mMainTaskID);
    mIsContainTask = task != nullptr;
    if (!task) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Surplus progress is cut off at the goal: 7 done of 5 is shown as 5 of 5, and the bar is
    // given 5 as well.
    const int64_t done = std::min<int64_t>(model.mMainTaskTimes, task->CompleteNumber);
    if (engine::Text* des = _QuestDes.Get()) des->text = StaticDataInterface::Task.GetDiscription(task->ID);
    if (engine::Text* num = _QuestNum.Get()) num->text = ScreenLook::Progress(done, task->CompleteNumber);
    ScreenLook::SetBar(_Progress, _ProgressX, static_cast<float>(done),
                      static_cast<float>(task->CompleteNumber));
    if (engine::GameObject* complete = _Complete.Get())
        complete->SetActive(model.mMainTaskStatus == TaskStatus::Completed);
}

// The idle watch: any touch restarts the idle time and hides the hand.
void MainQuest::Update() {
    BaseDialog::Update();
    nowTime = engine::Time::time;
    if (IsTouching()) {
        lasterTime = nowTime;
        ShowHint(false);
        return;
    }
    // A refusal does not hide a hand already shown; only the touch branch above does that.
    if (MayShowHint()) ShowHint(true);
}

// A finger down now, or a tap begun and ended within this frame's input.
bool MainQuest::IsTouching() {
    const engine::EventSystem& events = engine::EventSystem::Instance();
    return events.ActiveTouchCount() > 0 || events.PrimaryReleasedThisFrame();
}

bool MainQuest::MayShowHint() const {
    // The gap must exceed maxTimeOffset: with 3, a last touch at 10 still refuses at 13 and passes
    // at 13.1. A missing guide or dialog manager does not block the hint.
    if (!(nowTime - lasterTime > maxTimeOffset) || !mIsContainTask) return false;
    if (const GuideManager* guide = GuideManager::Instance(); guide && guide->IsGuiding()) return false;
    if (const DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->IsDialogExist())
        return false;
    return GameFunction::IsUnlockFunctionByChapterID(kHintUnlock);
}

// The hand starts its loop when it appears and keeps it while it stays.
void MainQuest::ShowHint(bool isShow) {
    engine::Animator* hand = mGuideAnimator.Get();
    // Update asks for the hand on each idle frame that allows it, so without the test for an
    // unchanged state Play would be called again every time.
    if (!hand || hand->GetGameObject()->IsActiveSelf() == isShow) return;
    hand->GetGameObject()->SetActive(isShow);
    if (isShow) hand->Play(kHintState);
}
