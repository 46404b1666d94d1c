#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "framework/BaseDialog.h"
#include "framework/SceneSingleton.h"

namespace engine {
class GameObject;
}

// The single owner of the game's dialogs, on the dialog layer of the interface root. Dialogs are
// requested by template path; at most one dialog per path exists, and requests are created one at a
// time in the order they were made. The last child of the layer is the top dialog. It also fronts
// the overlays: pop-up, tips and busy spinner.
class DialogManager : public SceneSingleton<DialogManager> {
  public:
    using CompleteCallback = std::function<void(bool)>;

    void Awake() override;

    void CreateDialog(const std::string& dialogRes, DialogParametersPtr parameters = nullptr,
                      CompleteCallback completeCallback = nullptr);
    bool DestroyDialog(BaseDialog* baseDialog);
    // Closes the open dialog of the path or withdraws its queued request.
    bool DestroyDialog(const std::string& dialogRes);
    // Closes every open dialog whose path is not listed (none listed: all).
    void DestroyAllDialog(const std::optional<std::vector<std::string>>& exceptArr = std::nullopt);
    // Open or queued.
    bool IsDialogExist() const;
    bool IsDialogExist(const std::string& dialogRes) const;
    // An open full-screen dialog, shown or hidden.
    bool IsExistFullSceenDialog() const;
    // An open full-screen dialog whose object is active.
    bool IsExitFullScreenDialog() const;
    void ShowAllDialog();
    void HideAllDialog();
    // Move a dialog within the layer, only from inside its own creation callback.
    void SetParent(const std::string& dialogRes, int index, engine::GameObject* parent);
    void SetParentLast(const std::string& dialogRes);
    // The open dialog of a path; null when none.
    BaseDialog* GetDialog(const std::string& dialogRes) const;

    void AddTipDialog(const std::string& content);
    void ShowTip(const std::string& content);
    void AddPopDialog(const std::string& content, std::function<void()> cbOK = nullptr,
                      std::function<void()> cbCancel = nullptr);
    void AddLoadingCricle(float delay);
    void RemoveLoadingCricle();

    engine::GameObject* dialogNode = nullptr;
    engine::OrderedMap<std::string, engine::Handle<BaseDialog>> createdDialogs;

  private:
    // A queued request: its path and the ticket that tells it from a later request of that path.
    struct QueuedDialog {
        std::string path;
        int64_t ticket;
    };

    engine::Routine CreateWhenFirst(int64_t ticket, std::string path, DialogParametersPtr parameters,
                                    CompleteCallback completeCallback);
    BaseDialog* Instantiate(const std::string& path);
    void Attach(const std::string& path, BaseDialog& dialog, DialogParametersPtr parameters);
    void Fail(int64_t ticket, const CompleteCallback& completeCallback);
    void Dequeue(int64_t ticket);
    void Close(engine::GameObject* object);
    void HideLowerDialogs(const engine::GameObject* above);
    void ShowFromTop(const engine::GameObject* closed);
    static BaseDialog* DialogOf(const engine::GameObject& child);
    bool IsQueued(const std::string& path) const;
    bool IsTicketQueued(int64_t ticket) const;
    bool IsOpeningNow(const std::string& dialogRes) const;

    std::vector<QueuedDialog> mCreatingDialog;
    int64_t mNextTicket = 1;
};
