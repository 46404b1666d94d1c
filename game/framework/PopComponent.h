#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Text.h"
#include "framework/DialogActionComponent.h"
#include "framework/SceneSingleton.h"

// The OK/cancel pop-up of the interface root. A second call while it shows replaces its text and
// callbacks.
class PopComponent : public SceneSingleton<PopComponent> {
  public:
    static const engine::FieldTable& Fields();
    static PopComponent* GetInstance() { return Instance(); }

    void AddPopDialog(const std::string& content, std::function<void()> cbOK, std::function<void()> cbCancel);
    // Bound to the pop-up's buttons: "ok" or "cancel".
    void ButtonEvent(const std::string& content);
    bool IsShown() const { return rootNode && rootNode->IsActiveSelf(); }

    engine::Handle<engine::GameObject> rootNode;
    engine::Handle<engine::GameObject> cancelBtn;
    engine::Handle<engine::Text> content;
    engine::Handle<DialogActionComponent> mDialogAction;
    std::function<void()> cbOK;
    std::function<void()> cbCancel;
};
