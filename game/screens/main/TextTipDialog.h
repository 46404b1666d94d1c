/*
 * Declares a popup that takes its message from a dialog parameter and binds its text and click
 * handler by name through Fields.
 */
#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Text;
}

// A plain text popup. Parameter: "Tip" (text).
class TextTipDialog : public ClosableDialog {
  public:
    static constexpr const char* kTemplate = "Dialog/Common/TextTipDialog.prefab";

    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Text> mTip;
};
