/*
 * Opens and closes dialogs under one layer object, keyed by template path. CreateDialog queues a
 * request under a fresh ticket and starts a routine that waits its turn, loads and instantiates
 * the template, and enters the dialog in createdDialogs before leaving the queue. DestroyDialog
 * takes an open dialog out of that table, plays its closing and shows what lay beneath, or
 * withdraws a request still queued. The routine notices a withdrawal by looking for its ticket
 * after each suspension. Sibling order in the layer is the stacking order, with the last child on
 * top.
 */
#include "framework/DialogManager.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Template.h"
#include "framework/CommonEventType.h"
#include "framework/DialogActionComponent.h"
#include "framework/LoadingCricleComponent.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/PopComponent.h"
#include "framework/ResourceManager.h"
#include "framework/TipComponent.h"

namespace {

constexpr int kWaitWarningFrames = 11;
constexpr float kCreateSpinnerDelay = 0.5f;
constexpr float kLowerHideDelay = 0.5f;

// Loads the template into the asset cache; true when it came. A cached template answers at once.
engine::Task<bool> LoadTemplate(const std::string& path) {
    engine::Completion<bool> done;
    ResourceManager::LoadResourceAsync<engine::TextAsset>(
        path, [done](std::shared_ptr<engine::TextAsset> asset) mutable { done.SetResult(asset != nullptr); });
    return done.GetTask();
}

// "Dialog/SettingDialog/SettingDialog.prefab" -> "SettingDialog".
std::string ClassNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.find('.'));
}

// The component on the root whose registered class is the dialog's class name.
BaseDialog* FindDialogComponent(const engine::GameObject& root, const std::string& className) {
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(className);
    // The template's file name must be a registered class name, or no component can match and
    // creation fails.
    if (!entry) return nullptr;
    for (BaseDialog* dialog : root.GetComponents<BaseDialog>())
        if (entry->isInstance(*dialog)) return dialog;
    return nullptr;
}

void EmitDialogChanged() {
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_DIALOG_CHANGED);
}

void Answer(const DialogManager::CompleteCallback& callback, bool created) {
    if (callback) callback(created);
}

}  // namespace

void DialogManager::Awake() {
    SceneSingleton::Awake();
    dialogNode = GetGameObject();
}

void DialogManager::CreateDialog(const std::string& dialogRes, DialogParametersPtr parameters,
                                 CompleteCallback completeCallback) {
    if (dialogRes.empty()) {
        Log::Error("无效的界面：" + dialogRes);
        return Answer(completeCallback, false);
    }
    if (IsQueued(dialogRes)) {
        Log::Error("界面已在创建中，请勿重复创建:" + dialogRes);
        return Answer(completeCallback, false);
    }
    // A path can be open only once. A second request raises the open dialog and hands it the new
    // parameters, yet answers false because nothing was created.
    if (BaseDialog* open = GetDialog(dialogRes)) {
        Log::Error("界面已存在，请勿重复创建:" + dialogRes);
        open->GetGameObject()->SetAsLastSibling();
        open->SetParameter(std::move(parameters));
        return Answer(completeCallback, false);
    }
    // Each request gets its own number, so one withdrawn and made again for the same path is a
    // different entry, and the old routine cannot take the new one's turn.
    const int64_t ticket = mNextTicket++;
    mCreatingDialog.push_back({dialogRes, ticket});
    StartRoutine(CreateWhenFirst(ticket, dialogRes, std::move(parameters), std::move(completeCallback)));
}

// Waits, a frame at a time, until this request is the first of the queue, then creates the dialog.
// A request withdrawn meanwhile ends here without an answer, even when its path was asked for again.
engine::Routine DialogManager::CreateWhenFirst(int64_t ticket, std::string path,
                                               DialogParametersPtr parameters,
                                               CompleteCallback completeCallback) {
    int waited = 0;
    // The ticket test comes first: it also proves the queue is not empty before front() is read.
    while (IsTicketQueued(ticket) && mCreatingDialog.front().ticket != ticket) {
        if (++waited == kWaitWarningFrames) {
            Log::Warning("正在等待上一个界面创建完成...");
            waited = 0;
        }
        co_await engine::NextFrame();
    }
    if (!IsTicketQueued(ticket)) co_return;

    // Added only when the request's turn has come; Fail and the successful end each take it off
    // once.
    AddLoadingCricle(kCreateSpinnerDelay);
    const engine::Task<bool> load = LoadTemplate(path);
    const bool loaded = co_await load;
    // DestroyDialog may have withdrawn the request while the load was pending. Unlike a withdrawal
    // during the wait above, this one answers false, and the loaded template is not instantiated.
    if (!IsTicketQueued(ticket)) {
        Log::Warning("界面已被删除，取消创建:" + path);
        Fail(ticket, completeCallback);
        co_return;
    }
    BaseDialog* dialog = loaded ? Instantiate(path) : nullptr;
    if (!dialog) {
        if (!loaded) Log::Error("界面预制体加载失败:" + path);
        Fail(ticket, completeCallback);
        co_return;
    }
    Attach(path, *dialog, std::move(parameters));
    Log::Debug("创建界面:" + path);
    // The callback runs while the path is both open and queued, the one time SetParent and
    // SetParentLast take effect. Dequeue stays last: once it has run, the next waiting routine can
    // start.
    Answer(completeCallback, true);
    EmitDialogChanged();
    RemoveLoadingCricle();
    Dequeue(ticket);
}

// An instance of the template under the layer with its dialog component; an instance without one
// is destroyed again.
BaseDialog* DialogManager::Instantiate(const std::string& path) {
    const engine::Template::Result made = engine::Template::Instantiate(path, dialogNode, false);
    if (!made.root) {
        Log::Error("界面预制体加载失败:" + path);
        return nullptr;
    }
    BaseDialog* dialog = FindDialogComponent(*made.root, ClassNameOf(path));
    if (!dialog) {
        Log::Error("界面控制脚本获取失败:" + path);
        engine::World::Instance().Destroy(made.root);
    }
    return dialog;
}

void DialogManager::Attach(const std::string& path, BaseDialog& dialog, DialogParametersPtr parameters) {
    // Parameters are handed over before SetActive(true), so the dialog already has them when it
    // becomes active.
    dialog.SetParameter(std::move(parameters));
    engine::GameObject* object = dialog.GetGameObject();
    object->SetAsLastSibling();
    // Assigning also replaces an entry whose handle has gone empty; GetDialog treats such a path
    // as not open, so CreateDialog lets it through to here.
    createdDialogs.insert_or_assign(path, engine::Handle<BaseDialog>(&dialog));
    object->SetActive(true);
    if (dialog.mHideLowerDialog) HideLowerDialogs(object);
}

void DialogManager::Fail(int64_t ticket, const CompleteCallback& completeCallback) {
    RemoveLoadingCricle();
    // Leaves the queue before answering, so the callback can ask for the same path again without
    // being refused as already queued. For a withdrawn request there is nothing to erase.
    Dequeue(ticket);
    Answer(completeCallback, false);
}

void DialogManager::Dequeue(int64_t ticket) {
    std::erase_if(mCreatingDialog, [ticket](const QueuedDialog& q) { return q.ticket == ticket; });
}

// The dialog component of a child of the layer; null for anything else.
BaseDialog* DialogManager::DialogOf(const engine::GameObject& child) {
    return child.GetComponent<BaseDialog>();
}

void DialogManager::HideLowerDialogs(const engine::GameObject* above) {
    for (engine::GameObject* child : dialogNode->GetChildren()) {
        if (child == above) continue;
        BaseDialog* dialog = DialogOf(*child);
        // Skips dialogs already marked for destruction, which stay in the layer while their
        // closing animation plays, and those that do not allow hiding.
        if (dialog && !dialog->GetDestroy() && dialog->mHideEnable) dialog->Hide(kLowerHideDelay);
    }
}

// From the top down, shows every dialog up to and including the first full-screen one.
void DialogManager::ShowFromTop(const engine::GameObject* closed) {
    // The closed dialog can still be a child here, since its animation may be running. With
    // children A (full-screen), B and C, and C closed, the walk skips C, shows B, then shows A and
    // stops; anything below A is left as it is.
    const std::vector<engine::GameObject*> children = dialogNode->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (*it == closed) continue;
        BaseDialog* dialog = DialogOf(**it);
        if (!dialog) continue;
        dialog->Show();
        if (dialog->mHideLowerDialog) return;
    }
}

bool DialogManager::DestroyDialog(BaseDialog* baseDialog) {
    if (!baseDialog) return true;
    std::string path;
    const auto it =
        std::find_if(createdDialogs.begin(), createdDialogs.end(),
                     [baseDialog](const auto& entry) { return entry.second.Get() == baseDialog; });
    if (it != createdDialogs.end()) {
        path = it->first;
        // Removed from the table at once, so the path can be created again while the old object
        // still plays its closing animation.
        createdDialogs.erase(it);
    } else {
        Log::Warning("界面不存在");
    }
    baseDialog->SetDestroy(true);
    Log::Debug("销毁界面:" + path);
    engine::GameObject* object = baseDialog->GetGameObject();
    Close(object);
    ShowFromTop(object);
    return true;
}

// Plays the closing animation when the dialog has one, then destroys the object.
void DialogManager::Close(engine::GameObject* object) {
    // Captures a handle because the object may be gone before the animation ends; the change event
    // goes out in either case.
    auto destroy = [handle = engine::Handle<engine::GameObject>(object)] {
        if (handle) engine::World::Instance().Destroy(handle.Get());
        EmitDialogChanged();
    };
    if (DialogActionComponent* action = object->GetComponent<DialogActionComponent>())
        return action->DialogOut(destroy);
    destroy();
}

// An open dialog is closed; a queued one is only struck from the queue, and its routine stops at
// its next ticket check. CreateDialog refuses duplicates, so at most one entry matches the path.
bool DialogManager::DestroyDialog(const std::string& dialogRes) {
    if (BaseDialog* open = GetDialog(dialogRes)) return DestroyDialog(open);
    const auto queued = std::find_if(mCreatingDialog.begin(), mCreatingDialog.end(),
                                     [&dialogRes](const QueuedDialog& q) { return q.path == dialogRes; });
    if (queued == mCreatingDialog.end()) {
        Log::Error("界面不存在:" + dialogRes);
        return false;
    }
    mCreatingDialog.erase(queued);
    Log::Debug("销毁界面:" + dialogRes);
    return true;
}

void DialogManager::DestroyAllDialog(const std::optional<std::vector<std::string>>& exceptArr) {
    // Works on a copy, since DestroyDialog erases from createdDialogs during the loop. Queued
    // requests are not touched and carry on.
    std::vector<std::pair<std::string, engine::Handle<BaseDialog>>> open(createdDialogs.begin(),
                                                                         createdDialogs.end());
    for (const auto& [path, dialog] : open) {
        if (exceptArr && std::find(exceptArr->begin(), exceptArr->end(), path) != exceptArr->end()) continue;
        DestroyDialog(dialog.Get());
    }
}

bool DialogManager::IsDialogExist() const {
    return !createdDialogs.empty() || !mCreatingDialog.empty();
}

bool DialogManager::IsDialogExist(const std::string& dialogRes) const {
    return GetDialog(dialogRes) || IsQueued(dialogRes);
}

bool DialogManager::IsExistFullSceenDialog() const {
    return std::any_of(createdDialogs.begin(), createdDialogs.end(),
                       [](const auto& entry) { return entry.second && entry.second->mHideLowerDialog; });
}

// Counts a full-screen dialog only while its object is active, where IsExistFullSceenDialog also
// counts inactive ones.
bool DialogManager::IsExitFullScreenDialog() const {
    return std::any_of(createdDialogs.begin(), createdDialogs.end(), [](const auto& entry) {
        return entry.second && entry.second->mHideLowerDialog &&
               entry.second->GetGameObject()->IsActiveSelf();
    });
}

// Switches the objects directly, without going through the dialogs' own Show.
void DialogManager::ShowAllDialog() {
    for (const auto& entry : createdDialogs)
        if (entry.second) entry.second->GetGameObject()->SetActive(true);
}

void DialogManager::HideAllDialog() {
    for (const auto& entry : createdDialogs)
        if (entry.second) entry.second->GetGameObject()->SetActive(false);
}

void DialogManager::SetParent(const std::string& dialogRes, int index, engine::GameObject* /*parent*/) {
    if (!IsOpeningNow(dialogRes)) return;
    GetDialog(dialogRes)->GetGameObject()->SetSiblingIndex(index);
}

void DialogManager::SetParentLast(const std::string& dialogRes) {
    if (!IsOpeningNow(dialogRes)) return;
    GetDialog(dialogRes)->GetGameObject()->SetAsLastSibling();
}

BaseDialog* DialogManager::GetDialog(const std::string& dialogRes) const {
    const auto it = createdDialogs.find(dialogRes);
    // Null both for an unknown path and for an entry whose handle is empty.
    return it == createdDialogs.end() ? nullptr : it->second.Get();
}

// Queued and open at once: only while the dialog's own creation callback runs.
bool DialogManager::IsOpeningNow(const std::string& dialogRes) const {
    return IsQueued(dialogRes) && GetDialog(dialogRes);
}

bool DialogManager::IsQueued(const std::string& path) const {
    return std::any_of(mCreatingDialog.begin(), mCreatingDialog.end(),
                       [&path](const QueuedDialog& q) { return q.path == path; });
}

// The routine asks by ticket, not path, because a later request may have queued the same path
// anew.
bool DialogManager::IsTicketQueued(int64_t ticket) const {
    return std::any_of(mCreatingDialog.begin(), mCreatingDialog.end(),
                       [ticket](const QueuedDialog& q) { return q.ticket == ticket; });
}

void DialogManager::AddTipDialog(const std::string& content) {
    // Without a TipComponent instance the tip is dropped; the pop-up and spinner helpers below
    // likewise do nothing without theirs.
    if (TipComponent* tips = TipComponent::GetInstance()) tips->AddTip(content);
}

void DialogManager::ShowTip(const std::string& content) {
    if (TipComponent* tips = TipComponent::GetInstance()) tips->ShowTip(content);
}

void DialogManager::AddPopDialog(const std::string& content, std::function<void()> cbOK,
                                 std::function<void()> cbCancel) {
    if (PopComponent* pop = PopComponent::GetInstance())
        pop->AddPopDialog(content, std::move(cbOK), std::move(cbCancel));
}

void DialogManager::AddLoadingCricle(float delay) {
    if (LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance())
        spinner->AddLoadingCricle(delay);
}

void DialogManager::RemoveLoadingCricle() {
    if (LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance())
        spinner->RemoveLoadingCricle();
}
