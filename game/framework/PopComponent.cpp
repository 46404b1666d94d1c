#include "framework/PopComponent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/AudioManager.h"

const engine::FieldTable& PopComponent::Fields() {
    static const engine::FieldTable table{engine::Field("rootNode", &PopComponent::rootNode),
                                          engine::Field("cancelBtn", &PopComponent::cancelBtn),
                                          engine::Field("content", &PopComponent::content),
                                          engine::Field("mDialogAction", &PopComponent::mDialogAction),
                                          engine::Handler("ButtonEvent", &PopComponent::ButtonEvent)};
    return table;
}

// A pop-up given only a cancel action offers it as its OK action, with the cancel button shown.
void PopComponent::AddPopDialog(const std::string& text, std::function<void()> ok,
                                std::function<void()> cancel) {
    if (mDialogAction) mDialogAction->DialogIn();
    if (rootNode) rootNode->SetActive(true);
    if (content) content->text = text;
    if (cancelBtn) cancelBtn->SetActive(static_cast<bool>(cancel));
    if (!ok && cancel) {
        cbOK = std::move(cancel);
        cbCancel = nullptr;
        return;
    }
    cbOK = std::move(ok);
    cbCancel = std::move(cancel);
}

void PopComponent::ButtonEvent(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (name != "ok" && name != "cancel") return;
    if (rootNode) rootNode->SetActive(false);
    // Taken out first: a callback that opens the next pop-up replaces both while it runs.
    std::function<void()> ok = std::exchange(cbOK, nullptr);
    std::function<void()> cancel = std::exchange(cbCancel, nullptr);
    const std::function<void()>& callback = name == "ok" ? ok : cancel;
    if (callback) callback();
}
